#include "runtime/values/date/DateCompletion.h"

#include <exception>

#include "runtime/values/date/DateParser.h"
#include "runtime/values/date/DatePattern.h"
#include "runtime/values/date/TeilbekanntesDatum.h"

namespace tolvarrules_54_0 {
namespace {

/// Sets the day, which must have a place in the value, to the first or the last of its month.
void setBoundaryDay(DatumMitFormat& datum, DateBoundary boundary) {
    setDatePartText(datum, kDayPart, "01");
    if (boundary == DateBoundary::End) {
        setDatePartText(datum, kDayPart, lastDayOfMonthText(datum));
    }
}

}  // namespace

std::string lastDayOfMonthText(const DatumMitFormat& datum) {
    return std::to_string(toDateTime(datum).date().end_of_month().day());
}

void applyBoundaryMonth(DatumMitFormat& datum, DateBoundary boundary) {
    setDatePartIfUnknown(datum, kMonthPart, boundaryMonth(boundary));
    if (isDatePartUnknown(datum, kDayPart)) {
        setBoundaryDay(datum, boundary);
    }
}

void completeYear(DatumMitFormat& datum, int year) {
    if (kYearPart.occursIn(datum.format) || kHourPart.occursIn(datum.format)) {
        return;
    }
    const std::string separator = getDateSeparator(datum.format);
    if (!datum.format.ends_with(separator)) {
        datum.format += separator;
        datum.wert += separator;
    }
    datum.format += "yyyy";
    datum.wert += std::to_string(year);
}

void completeMonthAndDay(DatumMitFormat& datum, DateBoundary boundary) {
    if (kHourPart.occursIn(datum.format)) {
        return;
    }
    const std::string separator = getDateSeparator(datum.format);
    if (!kMonthPart.occursIn(datum.format)) {
        datum.format = "MM" + separator + datum.format;
        datum.wert = std::string(boundaryMonth(boundary)) + separator + datum.wert;
    }
    if (!kDayPart.occursIn(datum.format)) {
        datum.format = "dd" + separator + datum.format;
        datum.wert = "00" + separator + datum.wert;
        setBoundaryDay(datum, boundary);
    }
}

void alignTrailingSeparator(DatumMitFormat& datum) {
    const std::string separator = getDateSeparator(datum.format);
    const bool closesValue = datum.wert.ends_with(separator);
    if (closesValue != datum.format.ends_with(separator)) {
        (closesValue ? datum.format : datum.wert) += separator;
    }
}

void completeDate(DatumMitFormat& datum, std::string_view pattern, bool align, int year) {
    // Asked first because `pattern` may be a view of the text that aligning changes.
    const bool needsYear = isPatternWithoutYear(pattern);
    if (align) {
        alignTrailingSeparator(datum);
    }
    if (needsYear) {
        completeYear(datum, year);
    }
}

DateTime parseDate(DatumMitFormat datum, int year) {
    try {
        completeYear(datum, year);
        return toDateTime(datum);
    } catch (const std::exception&) {
        return {};
    }
}

DateTime parseDateRelative(DatumMitFormat datum, DateBoundary boundary, int year) {
    try {
        completeYear(datum, year);
        completeMonthAndDay(datum, boundary);
        return toDateTime(datum);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace tolvarrules_54_0
