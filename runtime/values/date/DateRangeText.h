#pragma once

#include <string>
#include <string_view>

#include "runtime/values/date/DatumMitFormat.h"
#include "runtime/values/date/Jahreswechsel.h"

/// Takes the text of a date range apart. `align` is the switch of `completeDate` throughout.
namespace tolvarrules_54_0 {

/// One value for each side of a range.
template <typename T>
struct StartAndEnd {
    T start;
    T end;
};

/// Splits at the first occurrence of the one-character separator, or in the middle when the separator is empty.
/// A value without the separator is both start and end.
StartAndEnd<std::string> splitDateRangeText(std::string_view value, std::string_view separator);

/// Whether the end lies before the start when both are put into one year. False without a rule for that case, and
/// when a side is no date.
bool rangeWrapsYearEnd(std::string_view start, std::string_view end, std::string_view pattern, bool align,
                       Jahreswechsel rule);

/// The years for sides that name none: `year`, but for the side that the rule moves when the range wraps.
StartAndEnd<int> rangeDefaultYears(std::string_view pattern, const StartAndEnd<std::string>& texts, Jahreswechsel rule,
                                   int year, bool align);

/// The two sides of a range, each completed with its default year. They are not checked.
StartAndEnd<DatumMitFormat> splitDateRangeValue(std::string_view value, std::string_view separator,
                                                std::string_view pattern, bool align, int year, Jahreswechsel rule);

}  // namespace tolvarrules_54_0
