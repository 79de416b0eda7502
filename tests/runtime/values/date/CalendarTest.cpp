/*
 * Checks how day, month, year and clock numbers become a DateTime, and how two of these are
 * combined. Whatever does not exist comes back as the default DateTime, not as an exception; Boost
 * treats two such values as equal, so they can be compared directly.
 */
#include <gmock/gmock.h>

#include "runtime/values/date/Calendar.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

using vesk::test::at;

TEST(CalendarTest, MakesOnlyDatesThatExist) {
    EXPECT_EQ(makeDate(29, 2, 2024), at("2024-02-29"));
    EXPECT_EQ(makeDate(29, 2, 2000), at("2000-02-29"));
    EXPECT_EQ(makeDate(1, 1, 1400), at("1400-01-01"));
    EXPECT_EQ(makeDate(31, 12, 9999), at("9999-12-31"));

    // 1900 is divisible by 100 but not by 400, so unlike 2000 it has no 29 February. The last two
    // rows lie just outside the years 1400 to 9999.
    const int impossible[][3] = {{29, 2, 2023}, {29, 2, 1900}, {31, 4, 2024},  {0, 1, 2024},
                                 {1, 0, 2024},  {1, 13, 2024}, {31, 12, 1399}, {1, 1, 10000}};
    for (const auto& [day, month, year] : impossible) {
        EXPECT_EQ(makeDate(day, month, year), DateTime()) << day << '.' << month << '.' << year;
    }
}

// Cut to 16 bits, 65537 and -65535 would both become 1, and 65536 + 2024 would become 2024, each
// giving a plausible 1 January 2024.
TEST(CalendarTest, LargeNumbersDoNotWrapIntoADate) {
    EXPECT_EQ(makeDate(65537, 1, 2024), DateTime());
    EXPECT_EQ(makeDate(1, -65535, 2024), DateTime());
    EXPECT_EQ(makeDate(1, 1, 65536 + 2024), DateTime());
}

TEST(CalendarTest, MakesOnlyTimesThatExist) {
    // A time without a day is placed on 1970-01-01.
    EXPECT_EQ(makeTime(23, 59, 59), at("1970-01-01 23:59:59"));
    const int impossible[][3] = {{24, 0, 0}, {-1, 0, 0}, {0, 60, 0}, {0, -1, 0}, {0, 0, 60}, {0, 0, -1}};
    for (const auto& [hour, minute, second] : impossible) {
        EXPECT_EQ(makeTime(hour, minute, second), DateTime()) << hour << ':' << minute << ':' << second;
    }
}

TEST(CalendarTest, CombinesTheDayOfOneValueWithTheTimeOfAnother) {
    // The day 1970-01-01 of the second value and the time 10:00 of the first are dropped.
    EXPECT_EQ(combineDateAndTime(at("2024-05-05 10:00"), at("1970-01-01 07:30")), at("2024-05-05 07:30"));
    EXPECT_EQ(combineDateAndTime(DateTime(), at("1970-01-01 07:30")), DateTime());
    EXPECT_EQ(combineDateAndTime(at("2024-05-05"), DateTime()), DateTime());
}

}  // namespace
}  // namespace tolvarrules_54_0
