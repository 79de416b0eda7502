/*
 * Checks and converts values of one predefined field type, given by its name. The constructor
 * looks up the type's description once, while the verifier is fetched from the registry by name
 * whenever it is needed. validate first brings a display value into its internal form if
 * isConverted says so, then hands it to check; convert does the conversion alone, in either
 * direction.
 */
#include "runtime/format/definitions/VordefinierterFeldtyp.h"

#include <stdexcept>

#include "runtime/fieldtypes/FeldtypVordefiniertRegistry.h"
#include "runtime/format/FormalError.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

VordefinierterFeldtyp::VordefinierterFeldtyp(std::string_view typName)
    : typName_(typName), info_(findFeldtypInfo(typName)) {}

std::string_view VordefinierterFeldtyp::getErrorKey(FeldtypFehlerId fehlerId) const {
    // Tested before info_, so this key is available even for an unknown type.
    if (fehlerId == FeldtypFehlerId::IdNrTestnummer) {
        return ErrorKey::kTestIDNummer;
    }
    if (info_ == nullptr) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return info_->errorKey;
}

FeldtypPruefErgebnis VordefinierterFeldtyp::check(const std::string& wert,
                                                  const IDefdatenSteuernummer* defdaten) const {
    // Leaves ergebnis at its default, so only fehlerId counts in this outcome.
    return {.fehlerId = FeldtypVordefiniertRegistry::getFeldtyp(typName_).check(wert, defdaten)};
}

FeldtypPruefErgebnis VordefinierterFeldtyp::validate(const FeldValidierungsKontext& kontext) const {
    const IDefdatenSteuernummer* defdaten = kontext.getDefdatenSteuernummer();
    if (!isConverted(kontext.getDarstellung())) {
        return check(kontext.getFeldWert(), defdaten);
    }
    const ConversionResult internal =
        FeldtypVordefiniertRegistry::getFeldtyp(typName_).convertToInternal(kontext.getFeldWert(), defdaten);
    if (!RtString::isNullOrEmpty(internal.meldung)) {
        // info_ cannot be null here, because isConverted has returned true. fehlerId stays Valid
        // in this outcome, so a caller has to look at isVerifierErgebnis first.
        return {.ergebnis = reportFormalError(info_->errorKey, internal.meldung, kontext), .isVerifierErgebnis = false};
    }
    return check(internal.wert, defdaten);
}

ConversionResult VordefinierterFeldtyp::convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                                                const IDefdatenSteuernummer* defdaten) const {
    if (wert.empty()) {
        return {wert, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!isConverted(darstellung)) {
        // The empty message marks success, as validate also reads it.
        return {wert, {}};
    }
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertRegistry::getFeldtyp(typName_);
    return toDisplay ? verifier.convertToDisplay(wert, defdaten) : verifier.convertToInternal(wert, defdaten);
}

bool VordefinierterFeldtyp::isConverted(const Darstellung& darstellung) const {
    return info_ != nullptr && info_->convertible && darstellung.isKonvertiereSteuernummer();
}

}  // namespace tolvarrules_54_0
