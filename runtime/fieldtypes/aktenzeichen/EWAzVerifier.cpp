#include "runtime/fieldtypes/aktenzeichen/EWAzVerifier.h"

#include <optional>
#include <stdexcept>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/aktenzeichen/EWAzTables.h"
#include "runtime/fieldtypes/steuernummer/SteuernummerVerifier.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/messages/UtilFehlerLookup.h"
#include "runtime/values/PatternCache.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::size_t kFinanzamtLength = 4;
constexpr std::string_view kSeparators = " /.-";

constexpr int kFaktorenStandard[] = {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr int kFaktorenNiedersachsen[] = {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
constexpr int kFaktorenNrw[] = {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8};

void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
}

std::string messageOf(FeldtypFehlerId id) {
    return UtilFehlerLookup().getFehlertextZuErrorKey(ErrorKey::kUngueltigesEinheitswertAktenzeichen, id);
}

/// 0 when the value does not begin with a number.
int landnummerOf(std::string_view wert) {
    return RtString::toInt(wert.substr(0, wert.starts_with('5') || wert.starts_with('9') ? 1 : 2));
}

std::string withoutFesteZiffer(std::string_view wert) {
    return std::string(wert).erase(kFinanzamtLength, 1);
}

bool hasInternalForm(std::string_view wert, const EWAzLand& land) {
    if (!hasDigits(wert, land.laenge + 1) || !isOneOf(wert[kFinanzamtLength], "045")) {
        return false;
    }
    if (land.kuerzel == "SH") {
        return isBetween(digitsValue(wert.substr(5, 3)), 1, 898);
    }
    return land.kuerzel != "NW" || isOneOf(wert[8], "13");
}

/// `digits` lack the fixed digit.
bool checkNamedProcedure(std::string_view digits, EWAzVerfahren verfahren) {
    switch (verfahren) {
    case EWAzVerfahren::Standard:
        return checkDigitOf(digits) == weightedSum(digits, kFaktorenStandard) % 10;
    case EWAzVerfahren::Luhn:
        // The two digits of the state do not count.
        return passesLuhn(digits.substr(2));
    case EWAzVerfahren::Niedersachsen:
        return checkDigitOf(digits) == weightedSum(digits, kFaktorenNiedersachsen) % 10;
    case EWAzVerfahren::Nrw:
        return checkDigitOf(digits) == weightedSum(digits, kFaktorenNrw) % 10;
    default:
        throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                                 std::to_string(static_cast<int>(verfahren)) + "\" unterstützt.");
    }
}

bool passesVerfahren(std::string_view wert, EWAzVerfahren verfahren, const IDefdatenSteuernummer& defdaten) {
    if (verfahren == EWAzVerfahren::Steuernummer) {
        return SteuernummerVerifier::checkSteuernummer(wert, &defdaten, SteuernummerArt::Land,
                                                       /*finanzamtBekannt=*/true) == FeldtypFehlerId::Valid;
    }
    return checkNamedProcedure(withoutFesteZiffer(wert), verfahren);
}

FeldtypFehlerId checkAktenzeichen(std::string_view wert, const EWAzLand& land, const IDefdatenSteuernummer& defdaten) {
    if (!hasInternalForm(wert, land)) {
        return FeldtypFehlerId::EWAzFormat;
    }
    const int finanzamt = digitsValue(wert.substr(0, kFinanzamtLength));
    if (!isEWAzFinanzamt(finanzamt) && !defdaten.isFinanzamtFuerAktenzeichen(finanzamt)) {
        return FeldtypFehlerId::EWAzFinanzamt;
    }
    if (wert[kFinanzamtLength] != land.festeZiffer) {
        return FeldtypFehlerId::EWAzFesteZiffer;
    }
    return passesVerfahren(wert, land.verfahren, defdaten) ? FeldtypFehlerId::Valid : FeldtypFehlerId::EWAzPruefziffer;
}

std::optional<std::string> parseDisplayForm(std::string_view wert, const IDefdatenSteuernummer& defdaten) {
    const std::size_t at = wert.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const EWAzLand* land = findEWAzLand(wert.substr(at + 1));
    if (land == nullptr || !defdaten.isLaenderkuerzelGueltig(std::string(land->kuerzel)) ||
        !getCachedPattern(translateDisplayPattern(land->muster)).matches(wert)) {
        return std::nullopt;
    }
    const std::string digits = RtString::replaceChars(wert.substr(0, at), kSeparators, "");
    // A notation that shows three digits of the office can contradict the state.
    const std::string finanzamt = buildFinanzamtsnummer(land->nummer, digits.substr(0, land->stellenFinanzamt));
    if (!finanzamt.starts_with(std::to_string(land->nummer))) {
        return std::nullopt;
    }
    return finanzamt + land->festeZiffer + digits.substr(land->stellenFinanzamt);
}

}  // namespace

FeldtypFehlerId EWAzVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const EWAzLand* land = findEWAzLand(landnummerOf(wert));
    return land != nullptr ? checkAktenzeichen(wert, *land, *defdaten) : FeldtypFehlerId::EWAzFormat;
}

ConversionResult EWAzVerifier::convertToInternal(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    if (std::optional<std::string> internal = parseDisplayForm(wert, *defdaten)) {
        return {std::move(*internal), {}};
    }
    return {std::string(wert), messageOf(FeldtypFehlerId::EWAzFormat)};
}

ConversionResult EWAzVerifier::convertToDisplay(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    const FeldtypFehlerId id = check(wert, defdaten);
    if (id != FeldtypFehlerId::Valid) {
        return {std::string(wert), "Konvertiere nur gültige Aktenzeichen. " + messageOf(id)};
    }
    const EWAzLand& land = *findEWAzLand(landnummerOf(wert));
    return {withoutFesteZiffer(wert).substr(kFinanzamtLength - land.stellenFinanzamt).append("@").append(land.kuerzel),
            {}};
}

}  // namespace tolvarrules_54_0
