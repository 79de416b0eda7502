#include <ctime>

#include <gmock/gmock.h>

#include "util/date/TimeOfDay.h"

namespace vesk::util {
namespace {

TEST(TimeOfDay, CountsFrom1970) {
    TimeValue time{};
    const std::uint64_t fileTime = 116'444'736'000'000'000 + 12'345'678;
    fileTimeToTimeval(&time, &fileTime);
    fileTimeToTimeval(&time, nullptr);
    EXPECT_THAT(time, testing::FieldsAre(1, 234'567));

    EXPECT_EQ(getTimeOfDay(&time, nullptr), 0);
    EXPECT_NEAR(time.seconds, static_cast<std::int32_t>(std::time(nullptr)), 60);
}

}  // namespace
}  // namespace vesk::util
