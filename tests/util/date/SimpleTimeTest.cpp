#include <gtest/gtest.h>

#include "util/date/SimpleTime.h"

namespace vesk::util {
namespace {

TEST(SimpleTime, CarriesAndBorrowsDaysAtMidnight) {
    SimpleTime time(23, 30, 0, 0);
    EXPECT_EQ(time.add(1, 0, 0, 5), 1);
    EXPECT_EQ(time.format("%T.%X"), "00:30:00.005");
    EXPECT_EQ(time.subtract(0, 30, 0, 5), 0);
    EXPECT_EQ(time.subtract(0, 0, 0, 1), -1);
    EXPECT_EQ(time.format("%T.%X"), "23:59:59.999");

    EXPECT_EQ(SimpleTime(1, 0, 0, 0) - SimpleTime(2, 0, 0, 0), SimpleTime(23, 0, 0, 0));
    EXPECT_LT(time + SimpleTime(0, 0, 1, 0), time);
}

TEST(SimpleTime, CountsWhatIsOutOfRangeAsZero) {
    EXPECT_EQ(SimpleTime(24, 1, 60, 1500).getMilliseconds(), 61'500);
    EXPECT_EQ(SimpleTime(1, -1, 59, 0).getSecondsOfDay(), 3659);

    for (const std::int32_t seconds : {-1, 86'400, 4'294'968}) {
        SimpleTime time(1, 2, 3, 4);
        time.setFromSeconds(seconds);
        EXPECT_EQ(time.format("%T.%X"), "00:00:00.000") << seconds;
    }
}

TEST(SimpleTime, TheAfternoonBeginsAtNoon) {
    EXPECT_EQ(SimpleTime(0, 8, 9, 0).format("%r"), "12:08:09 am");
    EXPECT_EQ(SimpleTime(11, 59, 0, 0).format("%I %p"), "11 am");
    EXPECT_EQ(SimpleTime(12, 0, 0, 0).format("%I %p"), "12 pm");
    EXPECT_EQ(SimpleTime(13, 5, 0, 0).format("%I %p %R"), "01 pm 13:05");
}

}  // namespace
}  // namespace vesk::util
