/*
 * Looks an office number up in the definition data and reports a malformed number and an unknown
 * one as different errors.
 */
#include "runtime/fieldtypes/steuernummer/BundesfinanzamtsnummerVerifier.h"

#include "runtime/fieldtypes/CheckDigits.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId BundesfinanzamtsnummerVerifier::check(std::string_view wert,
                                                      const IDefdatenSteuernummer* defdaten) const {
    // This test precedes the form check, so without definition data even a malformed value passes.
    if (defdaten == nullptr) {
        return FeldtypFehlerId::Valid;
    }
    if (!hasDigits(wert, 4)) {
        return FeldtypFehlerId::FinanzamtsnummerFormat;
    }
    return defdaten->isFinanzamtsnummerGueltig(digitsValue(wert)) ? FeldtypFehlerId::Valid
                                                                  : FeldtypFehlerId::FinanzamtsnummerUnbekannt;
}

}  // namespace tolvarrules_54_0
