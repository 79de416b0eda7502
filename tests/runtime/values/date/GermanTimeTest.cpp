/*
 * Checks the conversion from UTC to German local time and the current time, date and year built on
 * it. FixedClock replaces the system clock for as long as the object lives, so tests of the
 * current time need it in scope before they ask.
 */
#include <boost/date_time/local_time/local_time.hpp>
#include <gmock/gmock.h>

#include "runtime/values/date/GermanTime.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

using vesk::test::at;

TEST(GermanTimeTest, ClocksChangeAtOneOClockUtc) {
    // In March local time jumps from 01:59:59 to 03:00:00. In October it returns from 02:59:59 to
    // 02:00:00, so the hour from two to three occurs twice and a local time alone does not
    // identify an instant.
    EXPECT_EQ(toGermanLocalTime(at("2024-03-31 00:59:59")), at("2024-03-31 01:59:59"));
    EXPECT_EQ(toGermanLocalTime(at("2024-03-31 01:00:00")), at("2024-03-31 03:00:00"));
    EXPECT_EQ(toGermanLocalTime(at("2024-10-27 00:59:59")), at("2024-10-27 02:59:59"));
    EXPECT_EQ(toGermanLocalTime(at("2024-10-27 01:00:00")), at("2024-10-27 02:00:00"));
    EXPECT_EQ(toGermanLocalTime(DateTime()), DateTime());
}

TEST(GermanTimeTest, AgreesWithBoostsZoneRuleOnEveryDayOfADecade) {
    namespace local = boost::local_time;
    // The zone text puts the changes on the last Sunday of March at 02:00 and of October at 03:00
    // local time, both of which are 01:00 UTC.
    const local::time_zone_ptr zone(new local::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
    const DateTime end = at("2031-01-01");
    // Starting at 01:00 and moving by 24 hours hits the exact second of each change.
    for (DateTime utc = at("2021-01-01 01:00"); utc < end; utc += boost::posix_time::hours(24)) {
        ASSERT_EQ(toGermanLocalTime(utc), local::local_date_time(utc, zone).local_time());
    }
}

TEST(GermanTimeTest, TheGermanYearBeginsAnHourBeforeTheUtcYear) {
    const FixedClock clock(at("2024-12-31 23:30:15"));
    EXPECT_EQ(currentGermanLocalTime(), at("2025-01-01 00:30:15"));
    EXPECT_EQ(currentGermanDate(), at("2025-01-01").date());
    // The year must come from the local time; taken from UTC it would still be 2024.
    EXPECT_EQ(currentGermanYear(), 2025);
}

TEST(GermanTimeTest, ReadsEveryClockWhoseDateTheCalendarHolds) {
    const std::pair<const char*, const char*> cases[] = {
        {"1400-01-01 00:00:00", "1400-01-01 01:00:00"},
        {"1969-12-31 23:59:59", "1970-01-01 00:59:59"},
        {"9999-12-31 00:00:01", "9999-12-31 01:00:01"},
        {"9999-12-31 22:59:59", "9999-12-31 23:59:59"},
    };
    for (const auto& [utc, german] : cases) {
        const FixedClock clock(at(utc));
        EXPECT_EQ(currentGermanLocalTime(), at(german)) << utc;
    }
    // The German date of the last hour of the last year would lie beyond it.
    for (const DateTime& utc : {at("1400-01-01") - boost::posix_time::seconds(1), at("9999-12-31 23:00:00")}) {
        const FixedClock clock(utc);
        EXPECT_THAT(
            [] { currentGermanLocalTime(); },
            testing::ThrowsMessage<std::runtime_error>(testing::StrEq("could not convert calendar time to UTC time")))
            << utc;
    }
}

TEST(GermanTimeTest, FollowsTheSystemClockOnceItIsNoLongerFixed) {
    {
        const FixedClock failingClock(at("9999-12-31 23:59:59"));
        EXPECT_THROW(currentGermanLocalTime(), std::runtime_error);
    }
    const DateTime expected = toGermanLocalTime(boost::posix_time::second_clock::universal_time());
    // The two readings happen at different moments, so they may differ by a little.
    EXPECT_NEAR((currentGermanLocalTime() - expected).total_seconds(), 0, 60);
}

}  // namespace
}  // namespace tolvarrules_54_0
