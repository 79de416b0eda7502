#pragma once

#include <string>
#include <string_view>

#include "runtime/values/RtString.h"

// Some data kinds, the E-Bilanz above all, have ':' and '.' in their names. Their rules and their model spell these
// "__co" and "__pt" (code names), while data, findings and callers keep the real ones (external names).

namespace tolvarrules_54_0 {

/// The annotation by which a data kind says that its model uses code names; its value does not matter.
inline constexpr std::string_view kCodeNamesAnnotation = "_Cpp_point_colon_instead_substitute";

inline std::string toCodeName(std::string_view name) {
    return RtString::replaceAll(RtString::replaceAll(name, ":", "__co"), ".", "__pt");
}

inline std::string fromCodeName(std::string_view name) {
    return RtString::replaceAll(RtString::replaceAll(name, "__co", ":"), "__pt", ".");
}

}  // namespace tolvarrules_54_0
