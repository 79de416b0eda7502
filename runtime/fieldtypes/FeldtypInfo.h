#pragma once

#include <string_view>

namespace tolvarrules_54_0 {

/// What a format needs to know of a predefined field type besides its verifier.
struct FeldtypInfo {
    std::string_view name;
    /// The key of the type's errors; only `FeldtypFehlerId::IdNrTestnummer` has another.
    std::string_view errorKey;
    /// Whether the display setting "KonvertiereSteuernummer" applies to the type.
    bool convertible = false;
};

/// The constant entry of a type; null for a name that is not in FeldtypName.h.
const FeldtypInfo* findFeldtypInfo(std::string_view name);

}  // namespace tolvarrules_54_0
