#pragma once

#include <chrono>

namespace vesk::util::platform {

/// One reading of the clock in the local time zone. Months and days count from 1.
struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int millisecond;
};

/// The local time zone.
struct TimeZone {
    int minutesWest;     ///< Of UTC, in standard time.
    int daylightSaving;  ///< Not 0 when the zone has a summer time.
};

/// The time since 1 January 1970, 00:00 UTC.
std::chrono::microseconds systemTime();

LocalTime localTime();

/// The zone as it was at the first call.
TimeZone timeZone();

}  // namespace vesk::util::platform
