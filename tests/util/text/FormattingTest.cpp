/*
 * Covers the helpers that build or rewrite whole texts: lists, printf-like formatting, URL
 * escapes, byte order marks and scrambling. The two reversible pairs are checked by round trips
 * with bytes outside ASCII.
 */
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/text/Formatting.h"

namespace vesk::util {
namespace {

TEST(FormattingTest, ListsAlternativesAndKeys) {
    EXPECT_EQ(formatAlternatives({}), "{ leer! }");
    EXPECT_EQ(formatAlternatives({"a"}), "a");
    EXPECT_EQ(formatAlternatives({"a", "b", "c"}), "a, b oder c");
    // Keys come in the order of the map, and the separator also follows the last one.
    EXPECT_EQ(joinKeys(std::map<std::string, int>{{"b", 1}, {"a", 2}}, ";"), "a;b;");
}

TEST(FormattingTest, FormattedTextIsCutWithoutZeroBytes) {
    EXPECT_EQ(formatString(6, "%s-%d", "abc", 12), "abc-12");
    // The limit counts characters of the result without a terminator; longer text is cut, not
    // refused.
    EXPECT_EQ(formatString(4, "%s-%d", "abc", 12), "abc-");
    EXPECT_EQ(formatString(0, "%d", 1), "");
    EXPECT_EQ(formatFixedComma(-1234.5, 2), "-1234,50");
}

TEST(FormattingTest, UrlEscapesRoundTrip) {
    EXPECT_EQ(urlEncode("a b/ü\n%~"), "a%20b%2F%C3%BC%0A%25~");
    EXPECT_EQ(urlDecode("a%20b%2f%C3%BC%0A%25~"), "a b/ü\n%~");
}

TEST(FormattingTest, UrlEscapeNeedsAtLeastOneDigit) {
    // "%4g" gives 0x04 and swallows the g, and "%9" at the end gives 0x09, the tab.
    EXPECT_EQ(urlDecode("%4gx%9"), "\x04x\t");
    EXPECT_THROW(urlDecode("a%"), std::invalid_argument);
    EXPECT_THROW(urlDecode("%g4"), std::invalid_argument);
}

TEST(FormattingTest, RecognisesOnlyCompleteByteOrderMarks) {
    for (const char* text : {"\xEF\xBB\xBF<", "\xFF\xFE", "+/v9"}) {
        EXPECT_TRUE(startsWithByteOrderMark(text)) << text;
    }
    // "+/v" alone is not enough: the fourth character has to fit too, and 7 does not.
    for (const char* text : {"", "\xEF\xBB", "+/v7"}) {
        EXPECT_FALSE(startsWithByteOrderMark(text)) << text;
    }
    EXPECT_FALSE(startsWithByteOrderMark(nullptr));
}

TEST(FormattingTest, ScramblingDoublesTheLengthAndRoundTrips) {
    const std::string text = "Straße €\xFF";
    EXPECT_EQ(scramble(text).size(), 2 * text.size());
    EXPECT_EQ(unscramble(scramble(text)), text);
}

}  // namespace
}  // namespace vesk::util
