#include "util/date/TimeOfDay.h"

#include <chrono>

namespace vesk::util {
namespace {

using FileTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::uint64_t kFileTimeOf1970 = 116'444'736'000'000'000;

TimeValue toTimeValue(FileTimeTicks since1970) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since1970);
    const auto microseconds = std::chrono::floor<std::chrono::microseconds>(since1970) - seconds;
    return {.seconds = static_cast<std::int32_t>(seconds.count()),
            .microseconds = static_cast<std::int32_t>(microseconds.count())};
}

}  // namespace

std::int32_t getTimeOfDay(TimeValue* time, TimeZone* zone) {
    if (time != nullptr) {
        *time = toTimeValue(platform::systemTime());
    }
    if (zone != nullptr) {
        *zone = platform::timeZone();
    }
    return 0;
}

std::int32_t fileTimeToTimeval(TimeValue* time, const std::uint64_t* fileTime) {
    if (time != nullptr && fileTime != nullptr) {
        *time = toTimeValue(FileTimeTicks(static_cast<std::int64_t>(*fileTime - kFileTimeOf1970)));
    }
    return 0;
}

}  // namespace vesk::util
