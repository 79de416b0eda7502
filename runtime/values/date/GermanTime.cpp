/*
 * Derives German wall-clock time from the system clock by arithmetic on UTC. Seconds since the
 * epoch become a UTC time, that time gains one or two hours, and the date and year are cut from
 * the result. A process-wide atomic can hold a pinned instant that takes the place of the system
 * clock until its guard object puts the former value back.
 */
#include "runtime/values/date/GermanTime.h"

#include <atomic>
#include <limits>
#include <stdexcept>

#include "runtime/values/date/Calendar.h"

namespace tolvarrules_54_0 {
namespace {

namespace gregorian = boost::gregorian;
using boost::posix_time::hours;

constexpr std::time_t kNotFixed = std::numeric_limits<std::time_t>::min();
constinit std::atomic<std::time_t> fixedTime{kNotFixed};

std::time_t toCalendarTime(const DateTime& utc) {
    return (utc - makeDate(1, 1, kEpochYear)).total_seconds();
}

// Counted by hand because `gmtime` takes a process-wide lock, and every checked block asks for the time.
DateTime currentUtcTime() {
    static const std::time_t kEarliest = toCalendarTime(makeDate(1, 1, kMinYear));
    // From 23:00 UTC on, the German date would lie beyond the last year.
    static const std::time_t kLatest = toCalendarTime(makeDate(31, 12, kMaxYear) + hours(23)) - 1;
    const std::time_t fixed = fixedTime.load();
    const std::time_t now = fixed == kNotFixed ? std::time(nullptr) : fixed;
    // 31 December of the last year at 22:59:59 UTC still passes, as one hour more gives 23:59:59
    // on the same day.
    if (now < kEarliest || now > kLatest) {
        throw std::runtime_error("could not convert calendar time to UTC time");
    }
    return makeDate(1, 1, kEpochYear) + boost::posix_time::seconds(now);
}

DateTime clockChange(gregorian::greg_month month, gregorian::greg_year year) {
    return {gregorian::last_day_of_the_week_in_month(gregorian::Sunday, month).get_date(year), hours(1)};
}

}  // namespace

DateTime toGermanLocalTime(const DateTime& utc) {
    if (utc.is_special()) {
        return utc;
    }
    const gregorian::greg_year year = utc.date().year();
    // The start is inclusive and the end exclusive: on 31 March 2024, 00:59:59 UTC gives 01:59:59
    // and 01:00:00 UTC gives 03:00:00.
    const bool isSummer = utc >= clockChange(gregorian::Mar, year) && utc < clockChange(gregorian::Oct, year);
    return utc + hours(isSummer ? 2 : 1);
}

DateTime currentGermanLocalTime() {
    return toGermanLocalTime(currentUtcTime());
}

gregorian::date currentGermanDate() {
    return currentGermanLocalTime().date();
}

int currentGermanYear() {
    return currentGermanDate().year();
}

// Keeping the replaced value lets instances nest, provided that they end in the reverse order of
// their creation.
FixedClock::FixedClock(const DateTime& utc) : previous_(fixedTime.exchange(toCalendarTime(utc))) {}

FixedClock::~FixedClock() {
    fixedTime.store(previous_);
}

}  // namespace tolvarrules_54_0
