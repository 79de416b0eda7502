#pragma once

#include <string_view>

namespace tolvarrules_54_0 {

/// Whether the first six digits are a date as year, month and day. The two in the middle are a national code, which
/// also tells the sex or the century, so the caller passes the month that they stand for; it may be any number.
bool startsWithBirthDate(std::string_view digits, int month);

}  // namespace tolvarrules_54_0
