#pragma once

#include <cstdint>

#include "util/platform/Clock.h"

namespace vesk::util {

/// An instant, counted from 1 January 1970, 00:00 UTC.
struct TimeValue {
    std::int32_t seconds;
    std::int32_t microseconds;
};

using platform::TimeZone;

/// Fills in the current time and the local zone; either may be null. Returns 0. May be called from any thread.
std::int32_t getTimeOfDay(TimeValue* time, TimeZone* zone);

/// Converts a file time (units of 100 nanoseconds since 1601), unless a pointer is null. Returns 0.
std::int32_t fileTimeToTimeval(TimeValue* time, const std::uint64_t* fileTime);

}  // namespace vesk::util
