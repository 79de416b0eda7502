#include <gtest/gtest.h>

#include "runtime/store/IndexPrefixRegistry.h"
#include "runtime/store/RepetitionNotUniqueErrorCache.h"

namespace tolvarrules_54_0 {
namespace {

TEST(IndexPrefixRegistry, KnowsExactlyThePrefixesOfWhatWasRecorded) {
    IndexPrefixRegistry registry;
    EXPECT_FALSE(registry.contains({1}, -1));
    registry.record({"A", {1, 2}, 1});
    registry.record({"A", {1, 2}, 3});

    for (const Indices& prefix : {Indices{1}, {1, 1}, {1, 1, 2}, {3, 1, 2}}) {
        EXPECT_TRUE(registry.contains(prefix, -1)) << testing::PrintToString(prefix);
    }
    for (const Indices& prefix : {Indices{}, {2}, {1, 2}, {1, 1, 1}, {1, 1, 2, 1}}) {
        EXPECT_FALSE(registry.contains(prefix, -1)) << testing::PrintToString(prefix);
    }
}

TEST(IndexPrefixRegistry, ARecordAfterAQueryCountsToo) {
    IndexPrefixRegistry registry;
    registry.record({"A", {1, 2}, 1});
    EXPECT_TRUE(registry.contains({1, 1, 2}, -1));
    registry.record({"A", {1, 2}, 1});
    registry.record({"B", {4}, 1});
    registry.record({"A", {1, 2}, 1});

    EXPECT_TRUE(registry.contains({1, 1, 2}, -1));
    EXPECT_TRUE(registry.contains({1, 4}, -1));
    EXPECT_FALSE(registry.contains({1, 4, 2}, -1));
}

TEST(IndexPrefixRegistry, ThePositionBehindTheLevelIsOpenUnlessItIsTheLast) {
    // Each record gains a wildcard copy, which is enough to make the tables grow.
    constexpr std::int32_t kRecords = 500;
    IndexPrefixRegistry registry;
    for (std::int32_t index = 1; index <= kRecords; ++index) {
        registry.record({"A", {2, index}, kNoUsb});
    }
    for (std::int32_t index = 1; index <= kRecords; ++index) {
        ASSERT_TRUE(registry.contains({kNoUsb, 9, index}, 0)) << index;
    }
    EXPECT_FALSE(registry.contains({kNoUsb, 9, kRecords + 1}, 0));
    EXPECT_FALSE(registry.contains({kNoUsb, 9}, 0));
    EXPECT_TRUE(registry.contains({kNoUsb, kWildcardIndex}, 0));
    EXPECT_TRUE(registry.contains({kNoUsb, 2}, 7));
}

TEST(RepetitionNotUniqueErrorCache, RemembersBothPartnersUntilCleared) {
    RepetitionNotUniqueErrorCache cache;
    cache.add({1, 1}, {1, 3});
    cache.setFilled();
    EXPECT_TRUE(cache.contains({1, 1}) && cache.contains({1, 3}));
    EXPECT_FALSE(cache.contains({1, 2}));

    cache.clear();
    EXPECT_FALSE(cache.contains({1, 1}) || cache.isFilled());
}

}  // namespace
}  // namespace tolvarrules_54_0
