#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/date/SimpleDate.h"
#include "util/date/SimpleTime.h"

namespace vesk::util {

/// The distance between two `VeskDate`s. The fields behind `days` add up to less than a day.
struct DateTimeDifference {
    bool positive;  ///< The first is not earlier than the second.
    std::int32_t days;
    std::int32_t hours;
    std::int32_t seconds;
    std::int32_t minutes;
    std::int32_t milliseconds;
};

/// A date with a time of day as a plain value, without a time zone.
class VeskDate : public SimpleDate, public SimpleTime {
public:
    /// Now, in the local time zone.
    VeskDate();

    /// Reads "day.month.year", optionally followed by a blank and "hour:minute:second". Throws
    /// `boost::bad_lexical_cast`.
    explicit VeskDate(std::string_view text);

    /// That of the date plus that of the time.
    std::int64_t getMilliseconds() const;

    bool operator==(const VeskDate& other) const { return getMilliseconds() == other.getMilliseconds(); }
    std::strong_ordering operator<=>(const VeskDate& other) const {
        return getMilliseconds() <=> other.getMilliseconds();
    }

    /// Year, month and day are a span as for `SimpleDate::add`, so (1, 1, 0) is no day. Passing midnight moves the
    /// date.
    void add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
             std::int32_t second, std::int32_t millisecond);
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                  std::int32_t second, std::int32_t millisecond);

    VeskDate& operator+=(std::int32_t days);
    VeskDate& operator-=(std::int32_t days);
    VeskDate operator+(std::int32_t days) const { return VeskDate(*this) += days; }
    VeskDate operator-(std::int32_t days) const { return VeskDate(*this) -= days; }

    /// Throws `boost::numeric::positive_overflow` when the days do not fit.
    DateTimeDifference operator-(const VeskDate& other) const;

    /// Replaces %c (%T %F) and the placeholders of both bases.
    std::string format(std::string_view pattern) const;

    /// The %c form.
    std::string toString() const;

private:
    explicit VeskDate(const platform::LocalTime& time);
};

/// Reads a time stamp "YYYYMMDDhhmmss" as far as it has numbers; the remaining fields and the millisecond become 0.
/// Only a text that is empty or all white space gives false, and leaves `date` as it is.
bool parseDateTime(const std::string& text, VeskDate& date);

}  // namespace vesk::util
