/*
 * Looks up each field name of a block in the meta model and counts the fields marked as inserted.
 * The verdict on a name is kept in the step across blocks, while logging and counting happen anew
 * for each occurrence. The count alone decides the code, and nothing goes to the collector.
 */
#include "comp/veskqov2/steps/block/CheckEingefuegtKennzeichen.h"

#include <optional>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/CountFelder.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

CheckEingefuegtKennzeichen::Verdict CheckEingefuegtKennzeichen::judge(const std::string& name) {
    // Runs only when a name is first met, so a message logged in here would be missing for later
    // occurrences; the caller logs instead.
    return verdicts_.get(name, [this](const std::string& unknown) {
        const rt::IMetaFeld* feld = rt::findMetaFeld(model_, unknown);
        if (feld == nullptr) {
            return Verdict::Unbekannt;
        }
        const std::string_view kennzeichen = rt::getProperty(*feld, rt::KEY_EingefuegtKennzeichen);
        return kennzeichen == "J" || kennzeichen == "P" ? Verdict::Eingefuegt : Verdict::Zulaessig;
    });
}

int CheckEingefuegtKennzeichen::run(const iface::IProcessingParameters& /*parameters*/, QOVDaten& block,
                                    const StepContext& /*context*/, iface::IResultCollector& /*results*/) {
    // Each occurrence is logged, also of a name judged before.
    const std::optional<int> eingefuegte = countFelder(block, [this](const rt::IIdentifier& feld) {
        const std::string& name = feld.getName();
        switch (judge(name)) {
        case Verdict::Unbekannt:
            logWarning("Unbekanntes Feld \"", name,
                       "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
            // An unknown field is not counted, so it leaves the code at VESK_OK.
            return false;
        case Verdict::Eingefuegt:
            logError("Nutzdaten enthalten das Feld \"", name, R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
            return true;
        case Verdict::Zulaessig:
            break;
        }
        return false;
    });
    // No count at all differs from a count of zero: it is an internal failure, not a block that
    // passes.
    if (!eingefuegte) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    return *eingefuegte > 0 ? util::VESK_IO_READER_UNERWARTETE_ELEMENTE : util::VESK_OK;
}

}  // namespace vesk::qov2
