/*
 * Maps the name of a predefined field type to the key of its errors and to whether the display
 * setting for tax numbers applies. The lookup is a linear search through a constant table and
 * returns a pointer into it, so callers share the entry and must not free it.
 */
#include "runtime/fieldtypes/FeldtypInfo.h"

#include <algorithm>

#include "runtime/fieldtypes/FeldtypName.h"
#include "runtime/messages/ErrorKey.h"

namespace tolvarrules_54_0 {
namespace {

// An entry that leaves out `convertible` gets false. The names are the same as in the table of
// `FeldtypVordefiniertRegistry`, and a new type needs an entry in both.
constexpr FeldtypInfo kFeldtypen[] = {
    {.name = FeldtypName::kSteuernummer, .errorKey = ErrorKey::kUngueltigeSteuernummer, .convertible = true},
    {.name = FeldtypName::kBundessteuernummer,
     .errorKey = ErrorKey::kUngueltigeBundessteuernummer,
     .convertible = true},
    {.name = FeldtypName::kLaenderkuerzel, .errorKey = ErrorKey::kUngueltigesLaenderkuerzel},
    {.name = FeldtypName::kEWAz, .errorKey = ErrorKey::kUngueltigesEinheitswertAktenzeichen, .convertible = true},
    {.name = FeldtypName::kDatumMMJJ, .errorKey = ErrorKey::kUngueltigesDatumMMJJ},
    {.name = FeldtypName::kDatumTTMMJJ, .errorKey = ErrorKey::kUngueltigesDatumTTMMJJ},
    {.name = FeldtypName::kBIC, .errorKey = ErrorKey::kUngueltigeBIC},
    {.name = FeldtypName::kIBAN, .errorKey = ErrorKey::kUngueltigeIBAN},
    {.name = FeldtypName::kIBANinternational, .errorKey = ErrorKey::kUngueltigeIBANinternational},
    {.name = FeldtypName::kEMail, .errorKey = ErrorKey::kUngueltigeEmail},
    {.name = FeldtypName::kIdNr, .errorKey = ErrorKey::kUngueltigeIDNummer},
    {.name = FeldtypName::kBundesfinanzamtsnummer, .errorKey = ErrorKey::kUngueltigeBundesfinanzamtsnummer},
    {.name = FeldtypName::kWIdNr, .errorKey = ErrorKey::kUngueltigeWirtschaftsIdentifikationsnummer},
    {.name = FeldtypName::kWIdNrU, .errorKey = ErrorKey::kUngueltigeWirtschaftsIdentifikationsnummerU},
    {.name = FeldtypName::kStrafAz, .errorKey = ErrorKey::kUngueltigesStrafAktenzeichen},
    {.name = FeldtypName::kUStIdNr, .errorKey = ErrorKey::kUngueltigeUStIDNr},
    {.name = FeldtypName::kDeutscheUStIdNr, .errorKey = ErrorKey::kUngueltigeDeutscheUStIDNr},
};

}  // namespace

const FeldtypInfo* findFeldtypInfo(std::string_view name) {
    // The search compares only the `name` member, with case: "IBAN" is found, "iban" is not. A
    // miss yields the end of the array, which must not be dereferenced and is therefore turned
    // into null.
    const auto* found = std::ranges::find(kFeldtypen, name, &FeldtypInfo::name);
    return found != std::end(kFeldtypen) ? found : nullptr;
}

}  // namespace tolvarrules_54_0
