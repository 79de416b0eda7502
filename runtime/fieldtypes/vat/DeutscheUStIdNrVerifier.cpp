/*
 * Tests length, form and check digit in this order, so that each kind of mistake has its own
 * error.
 */
#include "runtime/fieldtypes/vat/DeutscheUStIdNrVerifier.h"

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/UstIdNrValidatorRegistry.h"
#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId DeutscheUStIdNrVerifier::check(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    // Counts characters instead of bytes: eight digits and an umlaut pass here and fail below for
    // their form.
    if (utf8Length(wert) != 9) {
        return FeldtypFehlerId::DeutscheUStIdNrLaenge;
    }
    if (!isAllDigits(wert) || wert.starts_with('0')) {
        return FeldtypFehlerId::DeutscheUStIdNrFormat;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator("DE");
    // A missing validator counts as a wrong check digit.
    return validator != nullptr && validator->check(wert) ? FeldtypFehlerId::Valid
                                                          : FeldtypFehlerId::DeutscheUStIdNrPruefziffer;
}

}  // namespace tolvarrules_54_0
