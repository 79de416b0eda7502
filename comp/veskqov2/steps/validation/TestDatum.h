#pragma once

#include <string_view>

#include "comp/veskqov2/Namespaces.h"
#include "runtime/values/date/DateTime.h"

namespace vesk::qov2 {

/// Reads YYYYMMDDhh[mm[ss[.ffffff]]], where any character may stand for the point and whatever follows six
/// fractional digits is ignored. Throws `std::invalid_argument` for another form and for a day or time that does not
/// exist.
rt::DateTime parseTestDatum(std::string_view text);

}  // namespace vesk::qov2
