/*
 * Does the date arithmetic of the rules: shifting dates, measuring differences, and splitting or
 * assembling dates and times. Shifts and differences go to QOVDate with the matching unit.
 * Assembled values pass through madeFrom, which takes the state from the operands and not from the
 * date-time itself.
 */
#include <cstdint>

#include "runtime/validation/RuntimeController.h"
#include "runtime/values/date/Calendar.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::int64_t kYearsPerCentury = 100;

/// Gives a date-time the state of the operands that it was made from.
template <typename... Operand>
QOVDate madeFrom(const DateTime& dateTime, const Operand&... operands) {
    // Invalid is tested first and wins over unknown: one invalid and one unknown operand give an
    // invalid date.
    if ((operands.isInvalid() || ...)) {
        return QOVDate::invalid();
    }
    return {dateTime, (operands.isUnknown() || ...), false};
}

}  // namespace

// The count may itself be unknown or invalid; it is handed on whole rather than as a plain
// integer, so that plus can see its state. The other units work alike.
QOVDate RuntimeController::addYears(const QOVDate& date, const QOVRationalNumber& count) {
    return date.plus(count, DateUnit::Year);
}

QOVDate RuntimeController::addMonths(const QOVDate& date, const QOVRationalNumber& count) {
    return date.plus(count, DateUnit::Month);
}

QOVDate RuntimeController::addDays(const QOVDate& date, const QOVRationalNumber& count) {
    return date.plus(count, DateUnit::Day);
}

QOVDate RuntimeController::addHours(const QOVDate& date, const QOVRationalNumber& count) {
    return date.plus(count, DateUnit::Hour);
}

QOVDate RuntimeController::addMinutes(const QOVDate& date, const QOVRationalNumber& count) {
    return date.plus(count, DateUnit::Minute);
}

QOVDate RuntimeController::addSeconds(const QOVDate& date, const QOVRationalNumber& count) {
    return date.plus(count, DateUnit::Second);
}

// The order of the arguments matters, here and for the other units: the start comes first, the end
// second.
QOVRationalNumber RuntimeController::yearsBetween(const QOVDate& from, const QOVDate& to) {
    return QOVDate::difference(from, to, DateUnit::Year);
}

QOVRationalNumber RuntimeController::monthsBetween(const QOVDate& from, const QOVDate& to) {
    return QOVDate::difference(from, to, DateUnit::Month);
}

QOVRationalNumber RuntimeController::daysBetween(const QOVDate& from, const QOVDate& to) {
    return QOVDate::difference(from, to, DateUnit::Day);
}

QOVRationalNumber RuntimeController::hoursBetween(const QOVDate& from, const QOVDate& to) {
    return QOVDate::difference(from, to, DateUnit::Hour);
}

QOVRationalNumber RuntimeController::minutesBetween(const QOVDate& from, const QOVDate& to) {
    return QOVDate::difference(from, to, DateUnit::Minute);
}

QOVRationalNumber RuntimeController::secondsBetween(const QOVDate& from, const QOVDate& to) {
    return QOVDate::difference(from, to, DateUnit::Second);
}

QOVDate RuntimeController::getDatePart(const QOVDate& date) {
    // A date without a value goes back as it is, which keeps its state and avoids taking apart a
    // date-time that is not there.
    if (!date.hasValue()) {
        return date;
    }
    return {DateTime(date.getDateTime().date()), date.isUnknown(), date.isInvalid()};
}

QOVDate RuntimeController::getTimePart(const QOVDate& date) {
    if (!date.hasValue()) {
        return date;
    }
    const auto time = date.getDateTime().time_of_day();
    // Only hours, minutes and seconds are carried over, so fractions of a second are lost. The day
    // is the one that makeTime sets, which makes results comparable with those of timeFromParts.
    return {
        makeTime(static_cast<int>(time.hours()), static_cast<int>(time.minutes()), static_cast<int>(time.seconds())),
        date.isUnknown(), date.isInvalid()};
}

QOVDate RuntimeController::dateFromParts(const QOVRationalNumber& day, const QOVRationalNumber& month,
                                         const QOVRationalNumber& year) {
    // The parts go in even when unknown, unlike in timeFromParts: an absent part reads as 0, which
    // is no day or month but would be a proper hour.
    return madeFrom(makeDate(day.getInt(), month.getInt(), year.getInt()), day, month, year);
}

QOVDate RuntimeController::dateFromCentury(const QOVRationalNumber& day, const QOVRationalNumber& month,
                                           const QOVRationalNumber& century, const QOVRationalNumber& yearInCentury) {
    // Stays unset when the parts cannot form a year; madeFrom still adds the state of the
    // operands.
    DateTime dateTime;
    // An absent year reads as 0, which would pass for the first of its century.
    if (century.getInt() != 0 && !yearInCentury.isUnknown()) {
        // Century 19 and year 85 give 1985. The sum is kept in 64 bits and checked against the
        // year limits before it is narrowed to int, so a huge century cannot wrap into a plausible
        // year.
        const std::int64_t year = century.getInt() * kYearsPerCentury + yearInCentury.getInt();
        if (year >= kMinYear && year <= kMaxYear) {
            dateTime = makeDate(day.getInt(), month.getInt(), static_cast<int>(year));
        }
    }
    return madeFrom(dateTime, day, month, century, yearInCentury);
}

QOVDate RuntimeController::timeFromParts(const QOVRationalNumber& hour, const QOVRationalNumber& minute,
                                         const QOVRationalNumber& second) {
    // An absent part reads as 0 and would pass for midnight or a full hour, so a time is built
    // only from parts that are all certain.
    const bool certain = isCertain(hour) && isCertain(minute) && isCertain(second);
    return madeFrom(certain ? makeTime(hour.getInt(), minute.getInt(), second.getInt()) : DateTime(), hour, minute,
                    second);
}

QOVDate RuntimeController::combineDateTime(const QOVDate& date, const QOVDate& time) {
    // A certain date with an unknown time gives an unknown date-time, and an invalid operand makes
    // it invalid.
    return madeFrom(combineDateAndTime(date.getDateTime(), time.getDateTime()), date, time);
}

}  // namespace tolvarrules_54_0
