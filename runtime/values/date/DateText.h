#pragma once

#include <string_view>

namespace tolvarrules_54_0 {

/// The latest year with these last two digits that is not after the current year.
int completeTwoDigitYear(int twoDigitYear);

/// Checks a date of fixed width, such as the date of birth inside an identification number.
///
/// Only the slices of `text` under "dd", "MM" and "yyyy" or "yy" of the pattern are read. A day needs a month, the
/// year has no limits, and without a year there is no 29 February.
bool isValidDateText(std::string_view text, std::string_view pattern);

}  // namespace tolvarrules_54_0
