/*
 * Checks and converts values of a predefined field type by delegating to a VordefinierterFeldtyp
 * and turning its outcome into a formal result. validate reports a verifier's failure through the
 * context under the error key that the type supplies, whereas checkValue only answers valid or
 * invalid. Both send such failures through requireErrorKey, so a failure for which the type has no
 * key becomes an exception instead of a result.
 */
#include "runtime/format/definitions/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "runtime/fieldtypes/FeldtypName.h"
#include "runtime/format/FormalError.h"
#include "runtime/format/definitions/TextChecks.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

std::string_view requireErrorKey(const VordefinierterFeldtyp& feldtyp, FeldtypFehlerId fehlerId) {
    const std::string_view errorKey = feldtyp.getErrorKey(fehlerId);
    if (RtString::isNullOrEmpty(errorKey)) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + feldtyp.getTypName() + "' wird nicht unterstuetzt.");
    }
    return errorKey;
}

}  // namespace

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatDeskriptorVordefiniert& deskriptor)
    : FormatDefinitionVordefiniert(deskriptor.minLaenge, deskriptor.maxLaenge, deskriptor.typName) {}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge,
                                                           std::string_view typName)
    : minLaenge_(minLaenge), maxLaenge_(maxLaenge), feldtyp_(typName) {
    properties_.add(KEY_Feldtyp, feldtyp_.getTypName());
    properties_.add(KEY_MinLaenge, minLaenge);
    properties_.add(KEY_MaxLaenge, maxLaenge);
}

FormalResult FormatDefinitionVordefiniert::validate(const FeldValidierungsKontext& kontext,
                                                    const IMetaDataValidierung& /*meta*/) const {
    const FeldtypPruefErgebnis outcome = feldtyp_.validate(kontext);
    // The outcome already carries the final result here, so it goes back unchanged and this method
    // reports no error of its own.
    if (!outcome.isVerifierErgebnis) {
        return outcome.ergebnis;
    }
    if (outcome.fehlerId != FeldtypFehlerId::Valid) {
        const std::string_view errorKey = requireErrorKey(feldtyp_, outcome.fehlerId);
        return reportFormalError(errorKey, getFormalErrorTextForKey(errorKey, outcome.fehlerId), kontext);
    }
    // The length is checked only after the type's own check has passed, so an address that fails
    // both gets just the type's error.
    if (feldtyp_.getTypName() == FeldtypName::kEMail) {
        return checkTextLength(kontext.getFeldWert(), minLaenge_, maxLaenge_, kontext);
    }
    return FormalResult::Valid;
}

FormalResult FormatDefinitionVordefiniert::checkValue(const std::string& wert,
                                                      const IDefdatenSteuernummer* defdaten) const {
    const FeldtypFehlerId fehlerId = feldtyp_.check(wert, defdaten).fehlerId;
    if (fehlerId == FeldtypFehlerId::Valid) {
        return FormalResult::Valid;
    }
    // The returned key is not needed. The call is made for its exception, which keeps an
    // unsupported type from looking like a merely invalid value.
    requireErrorKey(feldtyp_, fehlerId);
    return FormalResult::Invalid;
}

std::string FormatDefinitionVordefiniert::convert(const std::string& wert, const Darstellung& darstellung,
                                                  bool toDisplay, const IDefdatenSteuernummer* defdaten) const {
    return feldtyp_.convert(wert, darstellung, toDisplay, defdaten).wert;
}

int FormatDefinitionVordefiniert::compare(const std::string& left, const std::string& right) const {
    return compareIgnoringCase(left, right);
}

}  // namespace tolvarrules_54_0
