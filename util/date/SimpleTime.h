#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesk::util {

namespace platform {
struct LocalTime;
}

/// A time of day on the 24-hour clock as a plain value. The fields are never validated and are formatted as stored;
/// in comparisons and arithmetic an hour, minute or second outside its range counts as 0.
class SimpleTime {
public:
    /// Now, in the local time zone.
    SimpleTime();
    explicit SimpleTime(const platform::LocalTime& time);
    SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
        : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    std::int32_t getHour() const { return hour_; }
    std::int32_t getMinute() const { return minute_; }
    std::int32_t getSecond() const { return second_; }
    std::int32_t getMillisecond() const { return millisecond_; }
    void setHour(std::int32_t hour) { hour_ = hour; }
    void setMinute(std::int32_t minute) { minute_ = minute; }
    void setSecond(std::int32_t second) { second_ = second; }
    void setMillisecond(std::int32_t millisecond) { millisecond_ = millisecond; }

    /// Counted from midnight.
    std::int32_t getSecondsOfDay() const;
    std::int32_t getMilliseconds() const;

    /// A count that lies outside the day gives midnight.
    void setFromSeconds(std::int32_t seconds);
    void setFromMilliseconds(std::int64_t milliseconds);

    bool operator==(const SimpleTime& other) const { return getMilliseconds() == other.getMilliseconds(); }
    std::strong_ordering operator<=>(const SimpleTime& other) const {
        return getMilliseconds() <=> other.getMilliseconds();
    }

    /// Returns the days carried: 1 when midnight is passed.
    std::int32_t add(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);

    /// Returns the days carried: -1 when midnight is passed.
    std::int32_t subtract(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);

    /// These wrap around at midnight.
    SimpleTime& operator+=(const SimpleTime& span);
    SimpleTime& operator-=(const SimpleTime& span);
    SimpleTime operator+(const SimpleTime& span) const { return SimpleTime(*this) += span; }
    SimpleTime operator-(const SimpleTime& span) const { return SimpleTime(*this) -= span; }

    /// Reads "hour:minute:second", of the hour only two characters, and sets the millisecond to 0. Throws
    /// `boost::bad_lexical_cast`, and changes nothing, unless all three are integers.
    void parse(std::string_view text);

    /// Replaces %H (hour), %I (hour of the 12-hour clock), %p (am or pm), %M (minute), %S (second), %X (millisecond),
    /// %R (%H:%M), %T (%H:%M:%S) and %r (%I:%M:%S %p).
    std::string format(std::string_view pattern) const;

    /// The %T form.
    std::string toString() const;

private:
    std::int32_t millisecond_;
    std::int32_t second_;
    std::int32_t minute_;
    std::int32_t hour_;
};

}  // namespace vesk::util
