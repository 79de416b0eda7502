#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesk::util {

namespace platform {
struct LocalTime;
}

/// A day of the proleptic Gregorian calendar as a plain value. The fields are never validated: they are counted and
/// formatted as stored.
class SimpleDate {
public:
    /// Today, in the local time zone.
    SimpleDate();
    explicit SimpleDate(const platform::LocalTime& time);
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day) : year_(year), month_(month), day_(day) {}

    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    std::int32_t getYear() const { return year_; }
    std::int32_t getMonth() const { return month_; }
    std::int32_t getDay() const { return day_; }
    void setYear(std::int32_t year) { year_ = year; }
    void setMonth(std::int32_t month) { month_ = month; }
    void setDay(std::int32_t day) { day_ = day; }

    /// 1 January of year 1 is day 1. A month below 1 counts like January, one above 12 as following December.
    std::int32_t getDayNumber() const;
    std::int32_t getDayOfYear() const;

    /// The day number in milliseconds.
    std::int64_t getMilliseconds() const;
    void setFromMilliseconds(std::int64_t milliseconds);

    bool operator==(const SimpleDate& other) const { return getDayNumber() == other.getDayNumber(); }
    std::strong_ordering operator<=>(const SimpleDate& other) const { return getDayNumber() <=> other.getDayNumber(); }

    void addDays(std::int32_t days);
    void subtractDays(std::int32_t days);
    SimpleDate& operator+=(std::int32_t days);
    SimpleDate& operator-=(std::int32_t days);
    SimpleDate operator+(std::int32_t days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(std::int32_t days) const { return SimpleDate(*this) -= days; }

    /// These move by the day number of the given date: (1, 1, n) is a span of n days.
    void add(std::int32_t year, std::int32_t month, std::int32_t day);
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate& operator+=(const SimpleDate& span) { return *this += span.getDayNumber(); }
    SimpleDate& operator-=(const SimpleDate& span) { return *this -= span.getDayNumber(); }
    SimpleDate operator+(const SimpleDate& span) const { return *this + span.getDayNumber(); }
    SimpleDate operator-(const SimpleDate& span) const { return *this - span.getDayNumber(); }

    /// Reads "day.month.year". Throws `boost::bad_lexical_cast`, and changes nothing, unless all three are integers.
    void parse(std::string_view text);

    /// Replaces %d (day), %m (month), %e (month, unpadded), %Y (year), %y (year in its century), %C (century),
    /// %D (%d.%m.%y) and %F (%d.%m.%Y).
    std::string format(std::string_view pattern) const;

    /// The %F form.
    std::string toString() const;

private:
    std::int32_t year_;
    std::int32_t month_;
    std::int32_t day_;
};

}  // namespace vesk::util
