/*
 * Leaves the work to the shared tax number check and folds its failures into one error.
 */
#include "runtime/fieldtypes/steuernummer/BundessteuernummerVerifier.h"

#include "runtime/fieldtypes/steuernummer/SteuernummerVerifier.h"

namespace tolvarrules_54_0 {

FeldtypFehlerId BundessteuernummerVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    // No office is looked up here; passing false would refuse every well-formed number.
    const FeldtypFehlerId id =
        SteuernummerVerifier::checkSteuernummer(wert, defdaten, SteuernummerArt::Bund, /*finanzamtBekannt=*/true);
    return id == FeldtypFehlerId::Valid ? id : FeldtypFehlerId::BundessteuernummerUngueltig;
}

}  // namespace tolvarrules_54_0
