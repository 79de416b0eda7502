/*
 * Checks a block's recipient in two stages: the id must suit the expected kind, and only then is
 * the recipient text compared with a fixed value or looked up through the host's data. Failures
 * are told through the log and the code, not through the collector.
 */
#include "comp/veskqov2/steps/block/CheckEmpfaenger.h"

#include <optional>
#include <string>

#include "comp/veskqov2/data/Empfaenger.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/ExpectDefdaten.h"
#include "util/ResultCode.h"
#include "util/text/Conversions.h"

namespace vesk::qov2 {
namespace {

// A wrong id gives the same code as a wrong fixed recipient in checkEquals, so only the log tells
// the two apart.
int refuseId(std::string_view expectedId, std::string_view meaning) {
    logError("Als Empfaenger id im NutzdatenHeader ist der Wert '", expectedId, "' (fuer ", meaning, ") anzugeben");
    return util::VESK_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
}

int askForLandId() {
    return refuseId(Empfaenger::kLand, "Landeskuerzel");
}

int askForFinanzamtId() {
    return refuseId(Empfaenger::kFinanzamt, "Finanzamtsnummer");
}

int checkEquals(std::string_view empfaenger, std::string_view expected) {
    if (empfaenger != expected) {
        logError("Als Empfaenger im NutzdatenHeader ist der Wert '", expected, "' anzugeben");
        return util::VESK_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
    }
    return util::VESK_OK;
}

int checkFinanzamt(std::string_view empfaenger, const iface::IDefdatenHost* defdaten) {
    // The host is needed only once there is a number to look up. Thus "abc" gives
    // VESK_GLOBAL_BUFANR_UNBEKANNT even without host data, whereas a number without it is an
    // internal error.
    const std::optional<int> finanzamt = util::tryFromString<int>(empfaenger);
    if (finanzamt && !expectDefdaten(defdaten)) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    // The test for a missing number must come first: in that case defdaten has not been checked
    // and may not be dereferenced.
    if (!finanzamt || !defdaten->isFinanzamtsnummerGueltig(*finanzamt)) {
        logError("Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
        return util::VESK_GLOBAL_BUFANR_UNBEKANNT;
    }
    return util::VESK_OK;
}

int checkLand(std::string_view empfaenger, const iface::IDefdatenHost* defdaten) {
    if (!expectDefdaten(defdaten)) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    if (!defdaten->isLaenderkuerzelGueltig(std::string(empfaenger))) {
        logError("Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
        return util::VESK_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT;
    }
    return util::VESK_OK;
}

}  // namespace

int CheckEmpfaenger::run(const iface::IProcessingParameters& /*parameters*/, QOVDaten& block,
                         const StepContext& context, iface::IResultCollector& /*results*/) {
    // The check proper is virtual, so a derived class can replace it and still have the recipient
    // read from the block here.
    const Empfaenger empfaenger(block);
    return checkEmpfaenger(empfaenger.text, empfaenger.id, context.defdaten);
}

int CheckEmpfaenger::checkEmpfaenger(std::string_view empfaenger, std::string_view empfaengerId,
                                     const iface::IDefdatenHost* defdaten) const {
    // Three kinds share the id "L". With 'C', the id "L" and the text "CS" pass, while the id "F"
    // is refused before the text is looked at.
    const bool isLand = empfaengerId == Empfaenger::kLand;
    switch (expectedKind_) {
    case 'C':
        return isLand ? checkEquals(empfaenger, "CS") : askForLandId();
    case 'O':
        return isLand ? checkEquals(empfaenger, "OP") : askForLandId();
    case 'F':
        return empfaengerId == Empfaenger::kFinanzamt ? checkFinanzamt(empfaenger, defdaten) : askForFinanzamtId();
    case 'L':
        return isLand ? checkLand(empfaenger, defdaten) : askForLandId();
    case 'X':
        logDebug("Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
        return util::VESK_OK;
    default:
        logWarning("Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
        return util::VESK_OK;
    }
}

}  // namespace vesk::qov2
