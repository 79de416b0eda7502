#include "runtime/fieldtypes/bank/IBANVerifier.h"

#include "runtime/fieldtypes/bank/Iban.h"
#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId IBANVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern pattern = CompiledPattern::compile("[a-zA-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::IbanFormat;
    }
    const std::string_view nationalPattern = findSepaIbanPattern(wert.substr(0, 2));
    if (nationalPattern.empty()) {
        return FeldtypFehlerId::IbanLaendercode;
    }
    if (!hasNationalIbanFormat(wert, nationalPattern)) {
        return FeldtypFehlerId::IbanLaenderformat;
    }
    return hasValidIbanCheckDigits(wert) ? FeldtypFehlerId::Valid : FeldtypFehlerId::IbanPruefziffer;
}

}  // namespace tolvarrules_54_0
