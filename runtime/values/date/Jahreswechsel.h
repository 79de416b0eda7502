#pragma once

#include <cstdint>

namespace tolvarrules_54_0 {

/// Which side of a date range without years leaves the default year when the range wraps the turn of the year.
enum class Jahreswechsel : std::int32_t {
    None = 0,
    EndInFollowingYear = 1,
    StartInPrecedingYear = 2,
};

}  // namespace tolvarrules_54_0
