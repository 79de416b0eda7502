/*
 * Checks how plugin properties are put together and read back, including repeated keys, defaults
 * and bad numbers.
 */
#include <typeinfo>

#include <gmock/gmock.h>

#include "comp/veskqov2/data/DataProcessingInfo.h"

namespace vesk::qov2 {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(PropertyList, NeverCallsThePluginABetaVersion) {
    // The given true is replaced by false and moved to the front; the other pairs keep their
    // order, b before a.
    EXPECT_THAT(makePropertyList({{"b", "1"}, {"isBetaVersion", "true"}, {"a", "2"}}),
                ElementsAre(Pair("isBetaVersion", "false"), Pair("b", "1"), Pair("a", "2")));
}

TEST(DataProcessingInfo, TakesTheFirstPropertyOfAKeyOrADefault) {
    const DataProcessingInfo set(
        PropertyList{{"allowMultipleData", "3"}, {"allowMultipleData", "4"}, {"validReceiver", "Land"}});
    EXPECT_EQ(set.getAllowMultipleData(), 3U);
    EXPECT_EQ(set.getValidReceiver(), 'L');

    const DataProcessingInfo unset(PropertyList{{"validReceiver", ""}});
    EXPECT_EQ(unset.getAllowMultipleData(), 1U);
    EXPECT_EQ(unset.getValidReceiver(), 'F');
}

TEST(DataProcessingInfo, OnlyTheBlockLimitThrowsForABadNumber) {
    const DataProcessingInfo info(PropertyList{{"allowMultipleData", "-1"}, {"n", "7"}});
    EXPECT_THROW(info.getAllowMultipleData(), std::bad_cast);

    // Here -1 yields 0 and not found, unlike the getter above; N shows that case matters.
    for (const auto& [key, expected] : {std::pair{"n", 7U}, {"allowMultipleData", 0U}, {"N", 0U}}) {
        // Starts as the opposite of the expected answer, so a call that leaves it untouched fails.
        bool found = expected == 0;
        EXPECT_EQ(info.getIntProperty(key, found), expected) << key;
        EXPECT_EQ(found, expected != 0) << key;
    }
}

}  // namespace
}  // namespace vesk::qov2
