#pragma once

#include <string_view>

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// Hands out the one verifier of each predefined field type. Any thread may call it.
class FeldtypVordefiniertRegistry {
public:
    /// The verifier lives until the library is unloaded. Throws `std::runtime_error` for an unknown name.
    static const IFeldtypVordefiniert& getFeldtyp(std::string_view name);
};

}  // namespace tolvarrules_54_0
