#pragma once

#include <string_view>

namespace tolvarrules_54_0 {

/// Whether the label, in any case, is a top-level domain; an internationalised one counts in its "xn--" form only.
/// Any thread may call it.
bool isTopLevelDomain(std::string_view label);

}  // namespace tolvarrules_54_0
