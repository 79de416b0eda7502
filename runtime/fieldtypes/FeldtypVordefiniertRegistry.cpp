/*
 * Resolves the name of a predefined field type to its verifier. The constant table pairs each name
 * with a function instead of an object, so a verifier is built only when its name is first asked
 * for, and later requests get the same object.
 */
#include "runtime/fieldtypes/FeldtypVordefiniertRegistry.h"

#include <stdexcept>

#include "runtime/fieldtypes/FeldtypName.h"
#include "runtime/fieldtypes/aktenzeichen/EWAzVerifier.h"
#include "runtime/fieldtypes/aktenzeichen/StrafAzVerifier.h"
#include "runtime/fieldtypes/bank/BICVerifier.h"
#include "runtime/fieldtypes/bank/IBANVerifier.h"
#include "runtime/fieldtypes/bank/IBANinternationalVerifier.h"
#include "runtime/fieldtypes/datum/DatumMMJJVerifier.h"
#include "runtime/fieldtypes/datum/DatumTTMMJJVerifier.h"
#include "runtime/fieldtypes/email/EMailVerifier.h"
#include "runtime/fieldtypes/idnr/IdNrVerifier.h"
#include "runtime/fieldtypes/idnr/WIdNrUVerifier.h"
#include "runtime/fieldtypes/idnr/WIdNrVerifier.h"
#include "runtime/fieldtypes/steuernummer/BundesfinanzamtsnummerVerifier.h"
#include "runtime/fieldtypes/steuernummer/BundessteuernummerVerifier.h"
#include "runtime/fieldtypes/steuernummer/LaenderkuerzelVerifier.h"
#include "runtime/fieldtypes/steuernummer/SteuernummerVerifier.h"
#include "runtime/fieldtypes/vat/DeutscheUStIdNrVerifier.h"
#include "runtime/fieldtypes/vat/UStIdNrVerifier.h"

namespace tolvarrules_54_0 {
namespace {

// Each verifier type makes its own instance of this template and thus has its own static object.
template <typename Verifier>
const IFeldtypVordefiniert& instanceOf() {
    // The language initialises a local static once, even when several threads arrive together, so
    // no lock is needed. If the constructor throws, the next call tries again.
    static const Verifier verifier;
    return verifier;
}

// A pointer to a function can be a compile-time constant, which lets the table be `constexpr`
// although the verifiers are created at run time.
struct Registration {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
};

// The order does not affect the result as long as the names are distinct; of two equal names, the
// first would win. A verifier listed here must derive from `IFeldtypVordefiniert` and have a
// default constructor.
constexpr Registration kRegistrations[] = {
    {FeldtypName::kIdNr, instanceOf<IdNrVerifier>},
    {FeldtypName::kSteuernummer, instanceOf<SteuernummerVerifier>},
    {FeldtypName::kBundesfinanzamtsnummer, instanceOf<BundesfinanzamtsnummerVerifier>},
    {FeldtypName::kLaenderkuerzel, instanceOf<LaenderkuerzelVerifier>},
    {FeldtypName::kUStIdNr, instanceOf<UStIdNrVerifier>},
    {FeldtypName::kBundessteuernummer, instanceOf<BundessteuernummerVerifier>},
    {FeldtypName::kEMail, instanceOf<EMailVerifier>},
    {FeldtypName::kIBAN, instanceOf<IBANVerifier>},
    {FeldtypName::kBIC, instanceOf<BICVerifier>},
    {FeldtypName::kDatumMMJJ, instanceOf<DatumMMJJVerifier>},
    {FeldtypName::kDatumTTMMJJ, instanceOf<DatumTTMMJJVerifier>},
    {FeldtypName::kDeutscheUStIdNr, instanceOf<DeutscheUStIdNrVerifier>},
    {FeldtypName::kEWAz, instanceOf<EWAzVerifier>},
    {FeldtypName::kWIdNr, instanceOf<WIdNrVerifier>},
    {FeldtypName::kStrafAz, instanceOf<StrafAzVerifier>},
    {FeldtypName::kWIdNrU, instanceOf<WIdNrUVerifier>},
    {FeldtypName::kIBANinternational, instanceOf<IBANinternationalVerifier>},
};

}  // namespace

const IFeldtypVordefiniert& FeldtypVordefiniertRegistry::getFeldtyp(std::string_view name) {
    for (const Registration& registration : kRegistrations) {
        if (registration.name == name) {
            return registration.verifier();
        }
    }
    // `findFeldtypInfo` answers the same miss with null, so a caller that only wants to know
    // whether a name exists can ask there.
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace tolvarrules_54_0
