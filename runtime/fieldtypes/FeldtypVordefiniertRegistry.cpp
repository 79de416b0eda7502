#include "runtime/fieldtypes/FeldtypVordefiniertRegistry.h"

#include <stdexcept>

#include "runtime/fieldtypes/FeldtypName.h"
#include "runtime/fieldtypes/steuernummer/BundessteuernummerVerifier.h"
#include "runtime/fieldtypes/steuernummer/LaenderkuerzelVerifier.h"
#include "runtime/fieldtypes/steuernummer/SteuernummerVerifier.h"

namespace tolvarrules_54_0 {
namespace {

template <typename Verifier>
const IFeldtypVordefiniert& instanceOf() {
    static const Verifier verifier;
    return verifier;
}

struct Registration {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
};

constexpr Registration kRegistrations[] = {
    {FeldtypName::kSteuernummer, instanceOf<SteuernummerVerifier>},
    {FeldtypName::kLaenderkuerzel, instanceOf<LaenderkuerzelVerifier>},
    {FeldtypName::kBundessteuernummer, instanceOf<BundessteuernummerVerifier>},
};

}  // namespace

const IFeldtypVordefiniert& FeldtypVordefiniertRegistry::getFeldtyp(std::string_view name) {
    for (const Registration& registration : kRegistrations) {
        if (registration.name == name) {
            return registration.verifier();
        }
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace tolvarrules_54_0
