/*
 * Pins down the edge cases of the text helpers: empty input, characters next to a range and bytes
 * outside ASCII. The tests call free functions on literals and share no state.
 */
#include <gmock/gmock.h>

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0::RtString {
namespace {

using testing::ElementsAre;

TEST(RtString, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
    EXPECT_THAT(split("", ','), ElementsAre(""));
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(join(split(",a,,b,", ','), ','), ",a,,b,");
    EXPECT_EQ(join({}, "--"), "");

    // The three-argument split appends to the list it is given, so the piece already there stays
    // in front.
    std::vector<std::string> parts{"first"};
    split("a/b", '/', parts);
    EXPECT_EQ(join(parts, "--"), "first--a--b");
}

TEST(RtString, OnlyTrimRightLeavesATextOfSetCharactersAlone) {
    EXPECT_EQ(trimRight("   ", " "), "   ");
    EXPECT_EQ(trimLeft("   ", " "), "");
    EXPECT_EQ(trimChars("   ", " "), "");
    EXPECT_EQ(trimRight("xaxy", "xy"), "xa");
    EXPECT_EQ(trimLeft("yxax", "xy"), "ax");
    EXPECT_EQ(trim("\t\v a b\f \r\n"), "a b");
}

TEST(RtString, PredicatesAndShorteningTakeAnEmptyText) {
    EXPECT_FALSE(startsWithBlank(""));
    EXPECT_FALSE(endsWithBlank(""));
    EXPECT_TRUE(endsWithBlank("a\t"));
    EXPECT_FALSE(startsWithBlank("\na"));
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_FALSE(isNullOrEmpty("NULL"));
    EXPECT_EQ(stripFirstAndLast("'a'"), "a");
    EXPECT_EQ(stripFirstAndLast("'"), "");
    EXPECT_EQ(lowerFirst(""), "");
}

TEST(RtString, ReplacementsAreNotSearchedAgain) {
    // The search resumes behind the matched text: aa at index 0 becomes b and the last a stays. In
    // the next case, searching the inserted aa again would never end.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceChar("1,2,3", ',', '.'), "1.2.3");
    // Each listed character becomes the whole replacement, not the character at the same index.
    EXPECT_EQ(replaceChars("a.b-c", ".-", "--"), "a--b--c");
}

TEST(RtString, ToIntReadsALeadingNumberAndSaturatesAt32Bits) {
    EXPECT_EQ(toInt(" \t+012x"), 12);
    EXPECT_EQ(toInt("x1"), 0);
    // 4294967297 is 2^32 + 1 and would come out as 1 if it were merely cut to 32 bits.
    EXPECT_EQ(toInt("4294967297"), INT32_MAX);
    EXPECT_EQ(toInt("-99999999999999999999999"), INT32_MIN);
    // The view ends after 12 without a terminator; reading on to the next non-digit would give
    // 1234.
    EXPECT_EQ(toInt(std::string_view("1234").substr(0, 2)), 12);
}

TEST(RtString, OnlyAsciiLettersChangeCase) {
    // In ASCII, @ stands directly before A and [ directly after Z.
    EXPECT_EQ(toLower("@AZ[Ä"), "@az[Ä");
    EXPECT_EQ(lowerFirst("KZ"), "kZ");
}

TEST(RtString, EscapeShowsEveryByteByItsOwnValue) {
    EXPECT_EQ(escape("a\x01\"'\xC3\xFF", '"'), R"(a\u0001\"'\u00C3\u00FF)");
    EXPECT_EQ(escape("\a\b\t\n\v\f\r\\", '\''), R"(\a\b\t\n\v\f\r\\)");
    EXPECT_EQ(escape(std::string_view("\0\x7F", 2), '\0'), "\\u0000\x7F");
}

}  // namespace
}  // namespace tolvarrules_54_0::RtString
