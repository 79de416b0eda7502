/*
 * Exercises the walk over a box of index combinations given by lower and upper bounds, with level
 * 0 for the usb. The walk helper drains an iterator into short strings, so a case can compare the
 * whole sequence at once. Further cases shrink the bounds, let a registry skip indices without
 * data, run a level over the keys found in a store, and reject states through a filter.
 */
#include <limits>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/iteration/IterationSpace.h"
#include "tests/support/SyntheticStore.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr std::int32_t kLargestIndex = std::numeric_limits<std::int32_t>::max();

/// Each state as "index index ... key", without the usb.
std::vector<std::string> walk(const IterationSpace& space) {
    std::vector<std::string> states;
    // hasNext has to be asked first, because next throws once the states are used up.
    for (auto iterator = space.iterator(); iterator.hasNext();) {
        const IterationState state = iterator.next();
        std::string text;
        // Starting at level 1 leaves out the usb; a state without indices therefore becomes an
        // empty text.
        for (std::size_t level = 1; level < state.getIndices().size(); ++level) {
            text += (level == 1 ? "" : " ") + std::to_string(state.getIndex(level));
        }
        states.push_back(state.getSemanticValue().empty() ? text : text + " " + state.getSemanticValue());
    }
    return states;
}

TEST(IterationSpaceTest, WalksLikeAnOdometer) {
    // The last level turns fastest. An upper bound below its lower bound empties the whole walk,
    // and a level at the largest index must end there instead of wrapping around. Bounds without
    // levels still give one state.
    EXPECT_THAT(walk({{-2, 1, 1}, {-2, 2, 3}}), ElementsAre("1 1", "1 2", "1 3", "2 1", "2 2", "2 3"));
    EXPECT_THAT(walk({{1, 7}, {2, 8}}), ElementsAre("7", "8", "7", "8"));
    EXPECT_THAT(walk({{-2, 1, 1}, {-2, 2, 0}}), IsEmpty());
    EXPECT_THAT(walk({{-2, kLargestIndex}, {-2, kLargestIndex}}), ElementsAre("2147483647"));
    EXPECT_THAT(walk({{}, {}}), ElementsAre(""));
}

TEST(IterationSpaceTest, ACopiedIteratorWalksOnByItself) {
    const IterationSpace space({-2, 1}, {-2, 2});
    auto iterator = space.iterator();
    iterator.next();
    // The copy is taken after the first step, so both iterators have exactly the index 2 left, and
    // exhausting one must not move the other.
    auto copy = iterator;

    EXPECT_EQ(iterator.next().getLastIndex(), 2);
    EXPECT_THAT([&] { iterator.next(); }, ThrowsMessage<std::runtime_error>(StrEq("NoSuchElement")));
    EXPECT_EQ(copy.next().getLastIndex(), 2);
}

TEST(IterationSpaceTest, CountsCombinationsWithoutOverflow) {
    // Lower bounds are -2, 1, 1, 1, so {-2, 3, 4, 1} counts 3 * 4 * 1 = 12. The registry is wanted
    // from 101 combinations on, not at 100. Two levels of width -3 must count as empty and not
    // multiply to 9, a product beyond 64 bits stops at the largest value, and an empty level gives
    // 0 even beside huge ones.
    const struct {
        Indices to;
        std::int64_t count;
        bool needsRegistry;
    } cases[] = {
        {{-2, 3, 4, 1}, 12, false},
        {{-2, 10, 10, 1}, 100, false},
        {{-2, 101, 1, 1}, 101, true},
        {{-2, 11, 0, 10}, 0, true},
        {{-2, -3, -3, 1}, 0, false},
        {{-2, 65536, 65536, 1}, 4294967296, true},
        {{-2, kLargestIndex, kLargestIndex, kLargestIndex}, std::numeric_limits<std::int64_t>::max(), true},
        {{kLargestIndex, kLargestIndex, kLargestIndex, 0}, 0, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.to));
        const IterationSpace space({-2, 1, 1, 1}, test.to);
        EXPECT_EQ(space.getCombinationCount(), test.count);
        EXPECT_EQ(space.needsIndexPrefixRegistry(), test.needsRegistry);
    }
}

TEST(IterationSpaceTest, LimitsOnlyOpenLevelsAndNeverEmptiesThem) {
    // Level 1 drops to 3. Level 2 is asked for 0 but stops at its lower bound 1. Level 3 is fixed
    // at 2 and level 4 already ends at 3, so both calls change nothing and return false.
    IterationSpace space({-2, 1, 1, 2, 1}, {-2, 99, 99, 2, 3});
    EXPECT_TRUE(space.limitLevel(1, 3));
    EXPECT_TRUE(space.limitLevel(2, 0));
    EXPECT_FALSE(space.limitLevel(3, 1));
    EXPECT_FALSE(space.limitLevel(4, 3));
    EXPECT_THAT(space.getTo(), ElementsAre(-2, 3, 1, 2, 3));
}

TEST(IterationSpaceTest, NarrowsToIndicesInsideItsBounds) {
    IterationSpace space({-2, 1, 1}, {-2, 2, 3});
    // 3 lies outside 1 to 2, and the refusal must leave all bounds alone: had level 2 been set to
    // 1 here, the next call could not move it to 2.
    EXPECT_FALSE(space.narrowTo({3, 1}));
    // A 0 leaves its level open, and the indices are given without the usb.
    EXPECT_TRUE(space.narrowTo({0, 2}));
    EXPECT_THAT(walk(space), ElementsAre("1 2", "2 2"));
}

TEST(IterationSpaceTest, RejectsWhatItCannotWalk) {
    EXPECT_THROW(IterationSpace({-2, 1}, {-2}), std::invalid_argument);
    // A level of -6 needs a store to take its keys from, and none is given.
    EXPECT_THROW(walk({{-2, -6}, {-2, -6}}), std::invalid_argument);

    IterationSpace space({-2, 1}, {-2, 2});
    EXPECT_THROW(space.limitLevel(2, 1), std::invalid_argument);
    EXPECT_THROW(space.narrowTo({1, 1}), std::invalid_argument);
}

TEST(IterationSpaceTest, SkipsAbsentPrefixesExceptAtALowerBound) {
    IndexPrefixRegistry registry;
    registry.record({"Text", {2, 3}, kNoUsb});
    registry.record({"Text", {4, 2}, kNoUsb});

    // Four combinations are too few for the registry, so it is not attached and absent indices are
    // walked too.
    IterationSpace small({-2, 1, 1}, {-2, 2, 2});
    EXPECT_FALSE(small.attachIndexPrefixRegistry(registry));
    EXPECT_EQ(walk(small).size(), 4U);

    // With 2500 combinations the registry is used. Index 3 at level 1 is skipped for lack of data,
    // while 1 is visited at both levels although nothing was recorded there.
    IterationSpace large({-2, 1, 1}, {-2, 50, 50});
    EXPECT_TRUE(large.attachIndexPrefixRegistry(registry));
    EXPECT_THAT(walk(large), ElementsAre("1 1", "2 1", "2 3", "4 1", "4 2"));

    // With a prefix level, the prefixes below that level count for each of its repetitions.
    EXPECT_THAT(walk({{-2, 1, 1}, {-2, 1, 5}, &registry, 0}), ElementsAre("1 1", "1 2", "1 3"));
}

TEST(IterationSpaceTest, ASemanticLevelRunsOverTheKeysOfTheData) {
    test_support::SyntheticStore data;
    const std::vector<std::string> groups{"/Akte/Posten"};
    IterationSpace space({-2, 1, -6, 1}, {-2, 1, -6, 2}, groups, data.store);
    EXPECT_THAT(walk(space), IsEmpty());
    // Without any key the default state puts 1 in place of the -6.
    EXPECT_THAT(space.firstOrDefault().getIndices(), ElementsAre(-2, 1, 1, 1));

    data.put("Art", {1, 1, 1}, "B");
    data.put("Art", {1, 2, 1}, "A");
    data.put("Art", {1, 3, 1}, "");
    data.put("Text", {1, 2, 3}, "x");
    // The space was made before the data arrived, so keys are read from the store at walk time.
    // They come out sorted, not in order of storage, and the empty Art contributes none.
    EXPECT_THAT(walk(space), ElementsAre("1 -6 1 A", "1 -6 2 A", "1 -6 1 B", "1 -6 2 B"));
    EXPECT_EQ(space.firstOrDefault().getSemanticValue(), "A");
    // Index 3 exists only through Text below row 2, whose key is A, yet it is visited for B as
    // well; 2 and 4 to 9 are left out.
    EXPECT_THAT(walk({{-2, 1, -6, 1}, {-2, 1, -6, 9}, &data.store.getIndexPrefixRegistry(), groups, data.store}),
                ElementsAre("1 -6 1 A", "1 -6 3 A", "1 -6 1 B", "1 -6 3 B"));

    // A fixed key replaces those of the data, even if no row carries it.
    space.setFixedSemanticValue("X");
    EXPECT_THAT(walk(space), ElementsAre("1 -6 1 X", "1 -6 2 X"));
}

TEST(IterationSpaceTest, AFilterSeesTheStateAtWhichTheSpaceWasMade) {
    // The state passed to the space becomes the enclosing state of each candidate, so with {-2, 2}
    // the candidate 2 is turned down.
    struct OtherRows : IterationFilter {
        bool accept(const IterationState& state) const override {
            return state.getLastIndex() != state.requireEnclosing().getLastIndex();
        }
    } filter;
    const IterationSpace space({-2, 1}, {-2, 3}, &filter, IterationState({-2, 2}));
    EXPECT_THAT(walk(space), ElementsAre("1", "3"));
    // hasNext has to look ahead past rejected states; otherwise the walk would call next with
    // nothing left.
    EXPECT_THAT(walk({{-2, 2}, {-2, 2}, &filter, IterationState({-2, 2})}), IsEmpty());
}

}  // namespace
}  // namespace tolvarrules_54_0
