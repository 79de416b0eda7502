#pragma once

#include <string>
#include <string_view>

#include "runtime/values/date/DateTime.h"
#include "runtime/values/date/DatumMitFormat.h"

/// Supplies the parts that a date value leaves unknown or that its pattern lacks.
namespace tolvarrules_54_0 {

/// Whether an incomplete date stands for the first or for the last day that it can mean.
enum class DateBoundary { Start = 0, End = 1 };

constexpr DateBoundary dateBoundary(bool isStart) {
    return isStart ? DateBoundary::Start : DateBoundary::End;
}

constexpr int dateBoundaryValue(DateBoundary boundary) {
    return static_cast<int>(boundary);
}

constexpr std::string_view boundaryMonth(DateBoundary boundary) {
    return boundary == DateBoundary::Start ? "01" : "12";
}

/// "28" to "31": the last day of the month in which the date lies. Throws as `toDateTime` does.
std::string lastDayOfMonthText(const DatumMitFormat& datum);

/// Replaces an unknown month and an unknown day by those of the boundary. The year must be known.
/// Throws as `toDateTime` does when it needs the length of the month and the value is no date.
void applyBoundaryMonth(DatumMitFormat& datum, DateBoundary boundary);

/// Appends the year to value and pattern, unless the pattern has a year or a time of day.
void completeYear(DatumMitFormat& datum, int year);

/// Prepends the boundary's month and day where the pattern lacks them, unless it has a time of day.
/// Throws as `applyBoundaryMonth` does.
void completeMonthAndDay(DatumMitFormat& datum, DateBoundary boundary);

/// When only one of value and pattern ends with the separator, appends it to the other: "31.12" fits "dd.MM." then.
void alignTrailingSeparator(DatumMitFormat& datum);

/// Aligns the trailing separator if asked to, then completes the year when `pattern` has only day and month.
void completeDate(DatumMitFormat& datum, std::string_view pattern, bool align, int year);

/// The date, in `year` when its pattern has none; not-a-date-time when the value is no date.
DateTime parseDate(DatumMitFormat datum, int year);

/// As `parseDate`, with a month and a day that the pattern lacks taken from the boundary.
DateTime parseDateRelative(DatumMitFormat datum, DateBoundary boundary, int year);

}  // namespace tolvarrules_54_0
