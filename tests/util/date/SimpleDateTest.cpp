#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "util/date/SimpleDate.h"

namespace vesk::util {
namespace {

TEST(SimpleDate, CountsDaysFromTheFirstYear) {
    EXPECT_EQ(SimpleDate(1, 1, 1).getDayNumber(), 1);
    EXPECT_EQ(SimpleDate(2024, 1, 15).getDayNumber(), 738900);
    EXPECT_EQ(SimpleDate(2024, 3, 1).getDayOfYear(), 61);
    EXPECT_EQ(SimpleDate(0, 3, 1).getDayOfYear(), 60);
}

TEST(SimpleDate, WalksThroughFourCenturiesLikeTheStandardCalendar) {
    using namespace std::chrono;
    SimpleDate date(1800, 1, 1);
    for (sys_days today = 1800y / 1 / 1; today < sys_days(2201y / 1 / 1); today += days(1), date += 1) {
        const year_month_day expected(today);
        ASSERT_TRUE(year(date.getYear()) / date.getMonth() / date.getDay() == expected) << date.toString();
    }
}

TEST(SimpleDate, MovesByTheDayNumberOfASpan) {
    const SimpleDate date(2024, 2, 28);
    EXPECT_EQ((date + SimpleDate(1, 1, 2)).toString(), "01.03.2024");
    EXPECT_EQ((date - SimpleDate(1, 2, 28)).toString(), "31.12.2023");
    EXPECT_LT(date - 1, date);
    EXPECT_EQ(date + 2, SimpleDate(2024, 2, 30));
}

TEST(SimpleDate, SurvivesValuesOutsideTheCalendar) {
    using Limits = std::numeric_limits<std::int32_t>;
    EXPECT_EQ((SimpleDate(1, 1, 1) - 1).toString(), "31.12.0000");
    EXPECT_EQ((SimpleDate(2024, 99, 1) + 0).toString(), "01.01.2025");
    for (const std::int32_t extreme : {Limits::min(), Limits::max()}) {
        const SimpleDate date(extreme, extreme, extreme);
        EXPECT_EQ(date + 0, date);
    }
}

TEST(SimpleDate, FormatsItsPlaceholdersAndLeavesOthers) {
    EXPECT_EQ(SimpleDate(2024, 3, 5).format("%C|%d|%D|%e|%F|%m|%y|%Y|%%d|%H"),
              "20|05|05.03.24|3|05.03.2024|03|24|2024|%05|%H");
    EXPECT_EQ(SimpleDate(-99, 123, 0).toString(), "00.123.-0099");
}

}  // namespace
}  // namespace vesk::util
