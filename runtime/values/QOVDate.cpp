/*
 * Shifts, compares and measures date-times while carrying their unknown and invalid states along.
 * The public methods deal with invalid operands and missing values first, so the arithmetic
 * helpers work on real date-times. Those helpers split the units in two: years and months move on
 * the calendar, the others are fixed numbers of seconds. Differences in years or months are
 * checked with the same calendar shift that `plus` uses, so a change to it affects both.
 */
#include "runtime/values/QOVDate.h"

#include <algorithm>
#include <tuple>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace tolvarrules_54_0 {
namespace {

using boost::gregorian::date;
using boost::gregorian::greg_year;
using boost::gregorian::gregorian_calendar;
using boost::posix_time::ptime;

constexpr std::int64_t kMonthsPerYear = 12;

std::int64_t monthsIn(DateUnit unit) {
    return unit == DateUnit::Year ? kMonthsPerYear : 1;
}

bool isCalendarUnit(DateUnit unit) {
    return unit == DateUnit::Year || unit == DateUnit::Month;
}

// Expects a clock unit, since a month would count as one second here. A day has a fixed 86400
// seconds because `ptime` knows no time zone.
std::int64_t secondsIn(DateUnit unit) {
    switch (unit) {
    case DateUnit::Day:
        return 24 * 60 * 60;
    case DateUnit::Hour:
        return 60 * 60;
    case DateUnit::Minute:
        return 60;
    default:
        return 1;
    }
}

// Boost's own month arithmetic wraps the year around instead of refusing it.
ptime shiftOnCalendar(ptime start, std::int64_t count, DateUnit unit) {
    const date::ymd_type from = start.date().year_month_day();
    // Months are counted from year 0 with January as 0, so one division splits them again:
    // 2024-01-31 plus one month is 24289, which gives 2024 and remainder 1, February, and the day
    // is cut to 29.
    const std::int64_t months = from.year * kMonthsPerYear + (from.month - 1) + count * monthsIn(unit);
    // Must come before the narrowing casts, which would turn the year 67560 into 2024.
    if (months < greg_year::min() * kMonthsPerYear || months / kMonthsPerYear > greg_year::max()) {
        throw boost::gregorian::bad_year();
    }
    const auto year = static_cast<std::uint16_t>(months / kMonthsPerYear);
    const auto month = static_cast<std::uint16_t>(months % kMonthsPerYear + 1);
    const std::uint16_t lastDay = gregorian_calendar::end_of_month_day(year, month);
    // Only year steps stick to the last day: 2023-02-28 plus one year is 2024-02-29, but plus one
    // month it is 2023-03-28.
    const bool staysOnLastDay = unit == DateUnit::Year && start.date() == start.date().end_of_month();
    const std::uint16_t day = staysOnLastDay ? lastDay : std::min<std::uint16_t>(from.day, lastDay);
    return {date(year, month, day), start.time_of_day()};
}

ptime shiftOnClock(ptime start, std::int64_t count, DateUnit unit) {
    // Checked in seconds, where no count overflows.
    const std::int64_t seconds = count * secondsIn(unit);
    if (seconds < (ptime(boost::date_time::min_date_time) - start).total_seconds() ||
        seconds > (ptime(boost::date_time::max_date_time) - start).total_seconds()) {
        throw boost::gregorian::bad_year();
    }
    return start + boost::posix_time::seconds(seconds);
}

std::int64_t partOf(ptime dateTime, DateUnit unit) {
    switch (unit) {
    case DateUnit::Year:
        return dateTime.date().year();
    case DateUnit::Month:
        return dateTime.date().month();
    case DateUnit::Day:
        return dateTime.date().day();
    case DateUnit::Hour:
        return dateTime.time_of_day().hours();
    case DateUnit::Minute:
        return dateTime.time_of_day().minutes();
    default:
        return dateTime.time_of_day().seconds();
    }
}

std::int64_t wholeUnitsBetween(ptime from, ptime to, DateUnit unit) {
    if (to < from) {
        // Counting runs forward from the earlier date, so swapping the dates changes just the
        // sign.
        return -wholeUnitsBetween(to, from, unit);
    }
    if (!isCalendarUnit(unit)) {
        return (to - from).total_seconds() / secondsIn(unit);
    }
    std::int64_t count = partOf(to, DateUnit::Year) - partOf(from, DateUnit::Year);
    if (unit == DateUnit::Month) {
        count = count * kMonthsPerYear + partOf(to, DateUnit::Month) - partOf(from, DateUnit::Month);
    }
    // The count so far ignores the smaller parts and may be one too high: from 2023-03-15 to
    // 2024-03-14 the years differ by 1, but the shifted date is a day late, so the result is 0.
    return shiftOnCalendar(from, count, unit) > to ? count - 1 : count;
}

// An unknown date may be off either way, so both directions are open. The number counts as having
// a value even when the date has none.
QOVRationalNumber numberOf(std::int64_t value, bool unknown) {
    return QOVRationalNumber(value, {.possiblyLarger = unknown, .possiblySmaller = unknown});
}

QOVDate choose(const QOVDate& a, const QOVDate& b, bool preferFirst) {
    if (a.isInvalid() || b.isInvalid()) {
        return QOVDate::invalid();
    }
    // `preferFirst` matters only when both dates have a value; otherwise the one with a value
    // wins, whatever the comparison with not-a-date-time gave.
    const bool first = a.hasValue() && (preferFirst || !b.hasValue());
    return {(first ? a : b).getDateTime(), a.isUnknown() || b.isUnknown(), false};
}

}  // namespace

bool QOVDate::operator<(const QOVDate& other) const {
    if (hasValue() != other.hasValue()) {
        return hasValue();
    }
    if (dateTime_ != other.dateTime_) {
        return dateTime_ < other.dateTime_;
    }
    return std::tie(unknown_, invalid_) < std::tie(other.unknown_, other.invalid_);
}

QOVDate QOVDate::max(const QOVDate& a, const QOVDate& b) {
    return choose(a, b, a.dateTime_ > b.dateTime_);
}

QOVDate QOVDate::min(const QOVDate& a, const QOVDate& b) {
    return choose(a, b, a.dateTime_ < b.dateTime_);
}

QOVDate QOVDate::plus(const QOVRationalNumber& count, DateUnit unit) const {
    if (invalid_ || count.isInvalid()) {
        return invalid();
    }
    ptime shifted;
    // NaN must be ruled out before `getInt`, which throws on it; `shifted` then stays
    // not-a-date-time.
    if (hasValue() && !count.isNaN()) {
        shifted = isCalendarUnit(unit) ? shiftOnCalendar(dateTime_, count.getInt(), unit)
                                       : shiftOnClock(dateTime_, count.getInt(), unit);
    }
    return {shifted, unknown_ || count.isUnknown(), false};
}

QOVRationalNumber QOVDate::difference(const QOVDate& from, const QOVDate& to, DateUnit unit) {
    if (from.invalid_ || to.invalid_) {
        return QOVRationalNumber::invalid();
    }
    const bool measurable = from.hasValue() && to.hasValue();
    return numberOf(measurable ? wholeUnitsBetween(from.dateTime_, to.dateTime_, unit) : 0,
                    from.unknown_ || to.unknown_);
}

QOVRationalNumber QOVDate::getPart(DateUnit unit) const {
    if (invalid_) {
        return QOVRationalNumber::invalid();
    }
    return numberOf(hasValue() ? partOf(dateTime_, unit) : 0, unknown_);
}

}  // namespace tolvarrules_54_0
