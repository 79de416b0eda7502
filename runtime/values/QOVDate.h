#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/values/QOVRationalNumber.h"
#include "runtime/values/QOVValue.h"

namespace tolvarrules_54_0 {

/// The unit of date arithmetic. Every other code counts as `Second`.
enum class DateUnit : std::int32_t {
    Year = 1,
    Month = 2,
    Day = 5,
    Hour = 11,
    Minute = 12,
    Second = 13,
};

/// A date-time as a rule value. Not-a-date-time is no value. An invalid operand makes the result of an operation
/// the invalid date or number, and an unknown one makes it unknown.
class QOVDate final : public QOVValue {
public:
    QOVDate(boost::posix_time::ptime dateTime, bool unknown, bool invalid)
        : dateTime_(dateTime), unknown_(unknown), invalid_(invalid) {}

    /// The three dates without a value.
    static QOVDate invalid() { return {{}, false, true}; }
    static QOVDate unknown() { return {{}, true, false}; }
    static QOVDate empty() { return {{}, false, false}; }

    bool isInvalid() const override { return invalid_; }
    bool isUnknown() const override { return unknown_; }
    bool hasValue() const override { return !dateTime_.is_not_a_date_time(); }

    boost::posix_time::ptime getDateTime() const { return dateTime_; }
    QOVDate asUnknown() const { return {dateTime_, true, invalid_}; }

    /// An order for sets: by date-time, with no value last, then by unknown, then by invalid.
    bool operator<(const QOVDate& other) const;

    /// The later or earlier date; a date without a value yields to one that has a value.
    static QOVDate max(const QOVDate& a, const QOVDate& b);
    static QOVDate min(const QOVDate& a, const QOVDate& b);

    /// The date shifted by the whole part of `count`; without a value when this has none or `count` is NaN.
    /// Years keep the last day of a month on the last day; months keep the day, cut to the length of the month.
    /// Throws `boost::gregorian::bad_year` when the result lies outside the years 1400 to 9999.
    QOVDate plus(const QOVRationalNumber& count, DateUnit unit) const;

    /// The number of whole units, negative when `to` is earlier; 0 when either date has no value.
    static QOVRationalNumber difference(const QOVDate& from, const QOVDate& to, DateUnit unit);

    /// The year, month, day of the month, hour, minute or second; 0 without a value.
    QOVRationalNumber getPart(DateUnit unit) const;

private:
    boost::posix_time::ptime dateTime_;
    bool unknown_;
    bool invalid_;
};

}  // namespace tolvarrules_54_0
