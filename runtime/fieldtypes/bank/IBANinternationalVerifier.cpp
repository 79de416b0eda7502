#include "runtime/fieldtypes/bank/IBANinternationalVerifier.h"

#include "runtime/fieldtypes/bank/Iban.h"
#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId IBANinternationalVerifier::check(std::string_view wert,
                                                 const IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern pattern = CompiledPattern::compile("[A-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::IbanInternationalFormat;
    }
    const std::string_view nationalPattern = findInternationalIbanPattern(wert.substr(0, 2));
    if (!nationalPattern.empty() && !hasNationalIbanFormat(wert, nationalPattern)) {
        return FeldtypFehlerId::IbanInternationalLaenderformat;
    }
    return hasValidIbanCheckDigits(wert) ? FeldtypFehlerId::Valid : FeldtypFehlerId::IbanInternationalPruefziffer;
}

}  // namespace tolvarrules_54_0
