#pragma once

#include <ctime>

#include "runtime/values/date/DateTime.h"

namespace tolvarrules_54_0 {

/// The German wall-clock time of a UTC instant: two hours ahead from the last Sunday of March to the last Sunday of
/// October (both changes at 01:00 UTC), else one hour. The time zone of the process plays no part.
DateTime toGermanLocalTime(const DateTime& utc);

/// The German wall-clock time now, in whole seconds. Throws `std::runtime_error` when the system clock shows a time
/// whose UTC or German date lies outside the years from `kMinYear` to `kMaxYear`.
DateTime currentGermanLocalTime();

boost::gregorian::date currentGermanDate();

int currentGermanYear();

/// For tests: while it lives, the current time of all threads stands still at the given UTC instant.
/// Instances may nest, but only one thread at a time may create and destroy them.
class FixedClock {
public:
    explicit FixedClock(const DateTime& utc);
    ~FixedClock();

    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    std::time_t previous_;
};

}  // namespace tolvarrules_54_0
