#include "util/platform/Clock.h"

#include <cerrno>
#include <ctime>
#include <system_error>

namespace vesk::util::platform {

std::chrono::microseconds systemTime() {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

LocalTime localTime() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(systemTime());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const std::time_t calendarTime = seconds.count();
    std::tm fields{};
    if (::localtime_r(&calendarTime, &fields) == nullptr) {
        throw std::system_error(errno, std::generic_category());
    }
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = static_cast<int>((now - seconds).count())};
}

TimeZone timeZone() {
    static const TimeZone kZone = [] {
        ::tzset();
        return TimeZone{.minutesWest = static_cast<int>(::timezone / 60), .daylightSaving = ::daylight};
    }();
    return kZone;
}

}  // namespace vesk::util::platform
