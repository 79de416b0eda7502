/*
 * Tests the form first and the check digit second, and hands only the nine digits behind "DE" to
 * the German validator that accepts a leading 0.
 */
#include "runtime/fieldtypes/idnr/WIdNrVerifier.h"

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/UstIdNrValidatorRegistry.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId WIdNrVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!wert.starts_with("DE") || !hasDigits(wert.substr(2), 9)) {
        return FeldtypFehlerId::WIdNrFormat;
    }
    // The registry owns the validator, so a reference is enough.
    const IUstIdNrValidator& validator = UstIdNrValidatorRegistry::getInstance().getWIdNrValidator();
    return validator.check(wert.substr(2)) ? FeldtypFehlerId::Valid : FeldtypFehlerId::WIdNrPruefziffer;
}

}  // namespace tolvarrules_54_0
