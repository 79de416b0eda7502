#include "runtime/fieldtypes/idnr/WIdNrUVerifier.h"

#include "runtime/fieldtypes/vat/UstIdNrValidatorRegistry.h"
#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId WIdNrUVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern pattern = CompiledPattern::compile("DE[0-9]{9}-(?!00000)[0-9]{5}");
    if (!pattern.matches(wert)) {
        return FeldtypFehlerId::WIdNrUFormat;
    }
    const IUstIdNrValidator& validator = UstIdNrValidatorRegistry::getInstance().getWIdNrValidator();
    return validator.check(wert.substr(2, 9)) ? FeldtypFehlerId::Valid : FeldtypFehlerId::WIdNrUPruefziffer;
}

}  // namespace tolvarrules_54_0
