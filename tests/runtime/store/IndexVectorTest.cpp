#include <stdexcept>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/IndexVector.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(IndexVector, ASubRangeEndsWithTheVector) {
    const Indices indices{5, 6, 7};
    EXPECT_THAT(indexSubRange(indices, 0, 2), ElementsAre(5, 6));
    EXPECT_THAT(indexSubRange(indices, 1, 10), ElementsAre(6, 7));
    EXPECT_THAT(indexSubRange(indices, 3, 10), IsEmpty());
    EXPECT_THAT(indexSubRange(indices, 1, -1), IsEmpty());
    EXPECT_THROW(indexSubRange(indices, -1, 2), std::invalid_argument);
}

TEST(IndexVector, ASliceIsFilledUpWithZeros) {
    const Indices indices{7, 8, 9};
    EXPECT_THAT(sliceIndices(indices, 1, 3), ElementsAre(8, 9));
    EXPECT_THAT(sliceIndices(indices, 1, 5), ElementsAre(8, 9, 0, 0));
    EXPECT_THAT(sliceIndices(indices, 3, 5), IsEmpty());
    EXPECT_THAT(sliceIndices(indices, 0, 0), IsEmpty());
    EXPECT_THROW(sliceIndices(indices, 2, 1), std::invalid_argument);
    EXPECT_THAT(
        [&] { sliceIndices(indices, 4, 5); },
        testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(
            "Value for params i_from (4), i_to (5) and the size of input vector i_source (3) are incompatible.")));
}

TEST(IndexVector, TailsAreComparedAtEqualLengthOnly) {
    const Indices indices{1, 2, 3};
    EXPECT_TRUE(indicesEqualFrom(indices, Indices{9, 2, 3}, 1));
    EXPECT_FALSE(indicesEqualFrom(indices, Indices{9, 2, 3}, 0));
    EXPECT_FALSE(indicesEqualFrom(indices, Indices{1, 2}, 0));
    EXPECT_FALSE(indicesEqualFrom(indices, indices, 3));
}

TEST(IndexVector, AListHoldsNothingButIntegers) {
    EXPECT_THAT(parseIndexList("1,-2,+30"), ElementsAre(1, -2, 30));
    for (const char* text : {"1, 2", "", "1,", "2147483648"}) {
        EXPECT_THROW(parseIndexList(text), boost::bad_lexical_cast) << text;
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
