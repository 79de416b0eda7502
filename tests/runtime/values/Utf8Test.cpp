/*
 * Checks the UTF-8 encoder and decoder against each other at the limits of each sequence length,
 * then the length and substring functions that count in code points. Malformed input is the main
 * concern, because the functions answer it differently.
 */
#include <gtest/gtest.h>

#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {
namespace {

TEST(Utf8, EncodesAndDecodesTheLimitsOfEachSequenceLength) {
    const std::pair<char32_t, std::string> cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [codePoint, bytes] : cases) {
        std::string text = "a";
        appendUtf8(text, codePoint);
        EXPECT_EQ(text, "a" + bytes);
        // Decoding starts behind the a and moves the position past the sequence. At the end of the
        // text it gives no value and sets the position to npos.
        std::size_t position = 1;
        EXPECT_EQ(decodeUtf8(text, position), codePoint);
        EXPECT_EQ(position, text.size());
        EXPECT_FALSE(decodeUtf8(text, position));
        EXPECT_EQ(position, std::string::npos);
    }
}

TEST(Utf8, AMalformedSequenceIsInvalidAndMakesTheTextCountInBytes) {
    // Among these are a lone continuation byte (80), an overlong slash (C0 AF), a cut-off sequence
    // (E2 82), the surrogate D800 (ED A0 80) and 0x110000, one past the last code point.
    for (const std::string bytes : {"\xC3\x3C", "\xC3\xFC", "\xE2\x82\x2C", "\x80", "\xFF", "\xC0\xAF", "\xE2\x82",
                                    "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        std::size_t position = 0;
        EXPECT_FALSE(decodeUtf8(bytes, position)) << testing::PrintToString(bytes);
        // The valid ä counts as its two bytes here, since one bad sequence switches the whole text
        // to bytes.
        EXPECT_EQ(utf8Length("ä" + bytes), 2 + bytes.size());
    }
}

TEST(Utf8, LengthsAndSubstringsCountCodePoints) {
    EXPECT_EQ(utf8Length(""), 0U);
    EXPECT_EQ(utf8Length("aÄ€😀"), 4U);
    EXPECT_EQ(utf8Substring("aÄ€😀", 1, 2), "Ä€");
    EXPECT_EQ(utf8Substring("abc", 1, std::string::npos), "bc");
    EXPECT_EQ(utf8Substring("abc", 4, 1), "");
    // A bad byte inside the requested range becomes U+FFFD and ends the result, so z is lost. With
    // a count of 2 the byte is not reached.
    EXPECT_EQ(utf8Substring("ab\xFFz", 0, 5), "ab\uFFFD");
    EXPECT_EQ(utf8Substring("ab\xFFz", 0, 2), "ab");
}

}  // namespace
}  // namespace tolvarrules_54_0
