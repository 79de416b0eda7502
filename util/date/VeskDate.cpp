#include "util/date/VeskDate.h"

#include <cstdio>
#include <cstdlib>

#include <boost/numeric/conversion/cast.hpp>

#include "util/date/Units.h"
#include "util/platform/Clock.h"
#include "util/text/StringUtils.h"

namespace vesk::util {

// One reading serves both bases: with two, midnight could fall between them.
VeskDate::VeskDate() : VeskDate(platform::localTime()) {}

VeskDate::VeskDate(const platform::LocalTime& time) : SimpleDate(time), SimpleTime(time) {}

VeskDate::VeskDate(std::string_view text) : VeskDate(platform::LocalTime{}) {
    std::string rest(text);
    SimpleDate::parse(cutToken(rest, " "));
    if (!rest.empty()) {
        SimpleTime::parse(rest);
    }
}

std::int64_t VeskDate::getMilliseconds() const {
    return SimpleDate::getMilliseconds() + SimpleTime::getMilliseconds();
}

void VeskDate::add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                   std::int32_t second, std::int32_t millisecond) {
    SimpleDate::add(year, month, day);
    addDays(SimpleTime::add(hour, minute, second, millisecond));
}

void VeskDate::subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                        std::int32_t second, std::int32_t millisecond) {
    SimpleDate::subtract(year, month, day);
    addDays(SimpleTime::subtract(hour, minute, second, millisecond));
}

VeskDate& VeskDate::operator+=(std::int32_t days) {
    addDays(days);
    return *this;
}

VeskDate& VeskDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

DateTimeDifference VeskDate::operator-(const VeskDate& other) const {
    const std::int64_t difference = getMilliseconds() - other.getMilliseconds();
    const std::int64_t distance = std::abs(difference);
    SimpleTime rest(0, 0, 0, 0);
    rest.setFromMilliseconds(distance % kMillisecondsPerDay);
    return {.positive = difference >= 0,
            .days = boost::numeric_cast<std::int32_t>(distance / kMillisecondsPerDay),
            .hours = rest.getHour(),
            .seconds = rest.getSecond(),
            .minutes = rest.getMinute(),
            .milliseconds = rest.getMillisecond()};
}

std::string VeskDate::format(std::string_view pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

std::string VeskDate::toString() const {
    return SimpleTime::toString() + ' ' + SimpleDate::toString();
}

bool parseDateTime(const std::string& text, VeskDate& date) {
    platform::LocalTime fields{};
    if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &fields.year, &fields.month, &fields.day, &fields.hour,
                    &fields.minute, &fields.second) == EOF) {
        return false;
    }
    static_cast<SimpleDate&>(date) = SimpleDate(fields);
    static_cast<SimpleTime&>(date) = SimpleTime(fields);
    return true;
}

}  // namespace vesk::util
