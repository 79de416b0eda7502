/*
 * Checks that a period needs both bounds and when two periods overlap. The bounds belong to the
 * period, so a single shared instant is enough.
 */
#include <vector>

#include <gmock/gmock.h>

#include "runtime/values/date/DatumBereich.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

using vesk::test::at;

TEST(DatumBereichTest, RefusesAMissingBound) {
    EXPECT_THROW(DatumBereich(DateTime(), at("2024-01-01")), std::runtime_error);
    EXPECT_THROW(DatumBereich(at("2024-01-01"), DateTime()), std::runtime_error);
}

TEST(DatumBereichTest, OrderedPeriodsOverlapWhenTheyShareAnInstant) {
    const DatumBereich january(at("2024-01-01"), at("2024-01-31"));
    const DatumBereich lastDay(at("2024-01-31"), at("2024-01-31"));
    const DatumBereich february(at("2024-02-01"), at("2024-02-29"));
    // This lies wholly within January, yet its start comes after its end, so it overlaps nothing
    // here.
    const DatumBereich reversed(at("2024-01-20"), at("2024-01-10"));

    EXPECT_TRUE(january.overlaps(lastDay));
    EXPECT_TRUE(lastDay.overlaps(january));
    EXPECT_FALSE(february.overlaps(january));
    EXPECT_FALSE(reversed.overlaps(january));
    // One overlapping period in the list is enough; here neither qualifies, one being later and
    // the other reversed.
    EXPECT_FALSE(january.overlapsAny(std::vector{february, reversed}));
    EXPECT_TRUE(january.overlapsAny(std::vector{february, lastDay}));
}

}  // namespace
}  // namespace tolvarrules_54_0
