/*
 * Checks the basic UTF-8 functions: decoding, encoding, validity, length and steps between
 * characters. Decoding stops at three bytes because code points are char16_t, while appendUtf8
 * also writes four. The position kNone stands for "no further character", and previousPosition
 * takes it as the end of the text.
 */
#include <gtest/gtest.h>

#include "util/text/Utf8.h"

namespace vesk::util::utf8str {
namespace {

constexpr std::size_t kNone = std::string::npos;

TEST(Utf8Test, DecodesUpToThreeBytesAndSkipsOneByteOfAnythingElse) {
    const struct {
        std::string_view text;
        char16_t codePoint;
        std::size_t position;
    } cases[] = {
        {"ab", 'a', 1},
        {"ä", 0xE4, 2},
        {"€", 0x20AC, 3},
        {"", kNoCharacter, kNone},
        {"\xC3", kNoCharacter, 1},
        {"\xE2\x82x", kNoCharacter, 1},
        {"\x80", kNoCharacter, 1},
        {"\U0001F600", kNoCharacter, 1},
    };
    for (const auto& expected : cases) {
        // Passed by reference and moved on by the call. A failure moves it by one byte, so a loop
        // still makes progress.
        std::size_t position = 0;
        EXPECT_EQ(nextCodePoint(position, expected.text), expected.codePoint) << expected.text;
        EXPECT_EQ(position, expected.position) << expected.text;
    }
}

TEST(Utf8Test, EncodesBothEndsOfEveryLength) {
    std::string text;
    // Both sides of each change in length: 0x7F takes one byte and 0x80 two, 0x7FF two and 0x800
    // three, 0xFFFF three and 0x10000 four.
    for (const char32_t codePoint : {0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF}) {
        appendUtf8(text, codePoint);
    }
    EXPECT_EQ(text, "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF");
}

TEST(Utf8Test, ValidityAllowsOverlongFormsButNoFourByteCharacters) {
    // Only the byte pattern counts, so an overlong zero and an encoded surrogate pass.
    for (const char* text : {"", "Straße €", "\xC0\x80", "\xED\xA0\x80", "\uFFFF"}) {
        EXPECT_TRUE(isValidUtf8(text)) << text;
    }
    for (const char* text : {"a\xC3", "\xE4 ", "\x80", "\U0001F600"}) {
        EXPECT_FALSE(isValidUtf8(text)) << text;
    }
}

TEST(Utf8Test, LengthCountsBytesOnceDecodingFails) {
    EXPECT_EQ(codePointLength("Straße"), 6U);
    // Straße has seven bytes, and the stray one makes eight.
    EXPECT_EQ(codePointLength("Straße\xFF"), 8U);
}

TEST(Utf8Test, PositionsStepOverWholeCharacters) {
    constexpr std::string_view kText = "ä€a";
    // The starts of the three characters, followed by the length of the text.
    const std::size_t starts[] = {0, 2, 5, 6};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(nextPosition(starts[i], kText), starts[i + 1]);
        EXPECT_EQ(previousPosition(starts[i + 1], kText), starts[i]);
    }
    EXPECT_EQ(nextPosition(6, kText), kNone);
    EXPECT_EQ(previousPosition(0, kText), kNone);
    EXPECT_EQ(previousPosition(kNone, kText), 5U);
    // Without a lead byte to go back to, the step is a single byte.
    EXPECT_EQ(previousPosition(kNone, "\x80\x80"), 1U);
}

}  // namespace
}  // namespace vesk::util::utf8str
