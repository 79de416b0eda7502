#include "util/date/SimpleDate.h"

#include <algorithm>

#include "util/date/Placeholders.h"
#include "util/date/Units.h"
#include "util/platform/Clock.h"
#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

constexpr std::int32_t kFebruary = 2;
constexpr std::int32_t kDecember = 12;
constexpr std::int64_t kDaysIn400Years = 146'097;

bool isLeapYear(std::int32_t year) {
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t years = year - 1;
    return 365 * years + years / 4 - years / 100 + years / 400;
}

std::int64_t daysBeforeMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t kInCommonYear[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    const bool afterLeapDay = month > kFebruary && isLeapYear(year);
    return kInCommonYear[std::clamp(month, 1, kDecember + 1) - 1] + (afterLeapDay ? 1 : 0);
}

std::int32_t yearOf(std::int64_t dayNumber) {
    // Counting in average years is off by less than one, so this is never too early.
    std::int64_t year = dayNumber * 400 / kDaysIn400Years + 2;
    while (daysBeforeYear(year) >= dayNumber) {
        --year;
    }
    return static_cast<std::int32_t>(year);
}

}  // namespace

SimpleDate::SimpleDate() : SimpleDate(platform::localTime()) {}

SimpleDate::SimpleDate(const platform::LocalTime& time) : SimpleDate(time.year, time.month, time.day) {}

std::int32_t SimpleDate::getDayNumber() const {
    return static_cast<std::int32_t>(daysBeforeYear(year_) + getDayOfYear());
}

std::int32_t SimpleDate::getDayOfYear() const {
    return static_cast<std::int32_t>(daysBeforeMonth(year_, month_) + day_);
}

std::int64_t SimpleDate::getMilliseconds() const {
    return getDayNumber() * kMillisecondsPerDay;
}

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
    const std::int64_t dayNumber = milliseconds / kMillisecondsPerDay;
    year_ = yearOf(dayNumber);
    const std::int64_t dayOfYear = dayNumber - daysBeforeYear(year_);
    month_ = kDecember;
    while (daysBeforeMonth(year_, month_) >= dayOfYear) {
        --month_;
    }
    day_ = static_cast<std::int32_t>(dayOfYear - daysBeforeMonth(year_, month_));
}

void SimpleDate::addDays(std::int32_t days) {
    setFromMilliseconds(getMilliseconds() + days * kMillisecondsPerDay);
}

void SimpleDate::subtractDays(std::int32_t days) {
    setFromMilliseconds(getMilliseconds() - days * kMillisecondsPerDay);
}

SimpleDate& SimpleDate::operator+=(std::int32_t days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

void SimpleDate::add(std::int32_t year, std::int32_t month, std::int32_t day) {
    *this += SimpleDate(year, month, day);
}

void SimpleDate::subtract(std::int32_t year, std::int32_t month, std::int32_t day) {
    *this -= SimpleDate(year, month, day);
}

void SimpleDate::parse(std::string_view text) {
    std::string rest(text);
    const auto day = fromString<int>(cutToken(rest, "."));
    const auto month = fromString<int>(cutToken(rest, "."));
    *this = SimpleDate(fromString<int>(rest), month, day);
}

std::string SimpleDate::format(std::string_view pattern) const {
    const std::string day = zeroPadded(day_, 2);
    const std::string month = zeroPadded(month_, 2);
    const std::string shortYear = zeroPadded(year_ % 100, 2);
    const std::string year = zeroPadded(year_, 4);
    return fillPlaceholders(pattern, {
                                         {"%C", zeroPadded(year_ / 100, 2)},
                                         {"%d", day},
                                         {"%D", day + '.' + month + '.' + shortYear},
                                         {"%e", util::toString(month_)},
                                         {"%F", day + '.' + month + '.' + year},
                                         {"%m", month},
                                         {"%y", shortYear},
                                         {"%Y", year},
                                     });
}

std::string SimpleDate::toString() const {
    return format("%F");
}

}  // namespace vesk::util
