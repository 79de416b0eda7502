#include "util/date/SimpleTime.h"

#include "util/date/Placeholders.h"
#include "util/date/Units.h"
#include "util/platform/Clock.h"
#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

constexpr std::int32_t kNoon = 12;

std::int32_t inRangeOrZero(std::int32_t value, std::int32_t limit) {
    return value >= 0 && value < limit ? value : 0;
}

std::int32_t onTwelveHourClock(std::int32_t hour) {
    if (hour == 0) {
        return kNoon;
    }
    return hour > kNoon ? hour - kNoon : hour;
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(platform::localTime()) {}

SimpleTime::SimpleTime(const platform::LocalTime& time)
    : SimpleTime(time.hour, time.minute, time.second, time.millisecond) {}

std::int32_t SimpleTime::getSecondsOfDay() const {
    const std::int32_t minutes =
        inRangeOrZero(hour_, kHoursPerDay) * kMinutesPerHour + inRangeOrZero(minute_, kMinutesPerHour);
    return minutes * kSecondsPerMinute + inRangeOrZero(second_, kSecondsPerMinute);
}

std::int32_t SimpleTime::getMilliseconds() const {
    return static_cast<std::int32_t>(getSecondsOfDay() * kMillisecondsPerSecond + millisecond_);
}

void SimpleTime::setFromSeconds(std::int32_t seconds) {
    setFromMilliseconds(seconds * kMillisecondsPerSecond);
}

void SimpleTime::setFromMilliseconds(std::int64_t milliseconds) {
    const std::int64_t count = milliseconds >= 0 && milliseconds < kMillisecondsPerDay ? milliseconds : 0;
    const auto seconds = static_cast<std::int32_t>(count / kMillisecondsPerSecond);
    const std::int32_t minutes = seconds / kSecondsPerMinute;
    hour_ = minutes / kMinutesPerHour;
    minute_ = minutes % kMinutesPerHour;
    second_ = seconds % kSecondsPerMinute;
    millisecond_ = static_cast<std::int32_t>(count % kMillisecondsPerSecond);
}

std::int32_t SimpleTime::add(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond) {
    const std::int64_t amount = SimpleTime(hour, minute, second, millisecond).getMilliseconds();
    const std::int64_t total = getMilliseconds() + amount;
    setFromMilliseconds(total % kMillisecondsPerDay);
    return static_cast<std::int32_t>(total / kMillisecondsPerDay);
}

std::int32_t SimpleTime::subtract(std::int32_t hour, std::int32_t minute, std::int32_t second,
                                  std::int32_t millisecond) {
    const std::int64_t amount = SimpleTime(hour, minute, second, millisecond).getMilliseconds();
    const std::int64_t difference = getMilliseconds() - amount;
    const bool borrows = difference % kMillisecondsPerDay < 0;
    const std::int64_t days = difference / kMillisecondsPerDay - (borrows ? 1 : 0);
    setFromMilliseconds(difference - days * kMillisecondsPerDay);
    return static_cast<std::int32_t>(days);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& span) {
    add(span.hour_, span.minute_, span.second_, span.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& span) {
    subtract(span.hour_, span.minute_, span.second_, span.millisecond_);
    return *this;
}

void SimpleTime::parse(std::string_view text) {
    std::string rest(text);
    const auto second = fromString<int>(cutLastToken(rest, ":"));
    const auto minute = fromString<int>(cutLastToken(rest, ":"));
    *this = SimpleTime(fromString<int>(leftChars(rest, 2)), minute, second, 0);
}

std::string SimpleTime::format(std::string_view pattern) const {
    const std::string hour = zeroPadded(hour_, 2);
    const std::string hourOfHalf = zeroPadded(onTwelveHourClock(hour_), 2);
    const std::string half = hour_ < kNoon ? "am" : "pm";
    const std::string minute = zeroPadded(minute_, 2);
    const std::string second = zeroPadded(second_, 2);
    return fillPlaceholders(pattern, {
                                         {"%H", hour},
                                         {"%I", hourOfHalf},
                                         {"%M", minute},
                                         {"%p", half},
                                         {"%r", hourOfHalf + ':' + minute + ':' + second + ' ' + half},
                                         {"%R", hour + ':' + minute},
                                         {"%S", second},
                                         {"%T", hour + ':' + minute + ':' + second},
                                         {"%X", zeroPadded(millisecond_, 3)},
                                     });
}

std::string SimpleTime::toString() const {
    return format("%T");
}

}  // namespace vesk::util
