/*
 * Checks the functions for numbers written as German text, with a decimal comma and an optional
 * sign. The first tests classify and normalise texts, the later ones pad, group and convert them.
 * Tables run one text through several related functions, so the places where those differ stand
 * side by side.
 */
#include <limits>

#include <gtest/gtest.h>

#include "util/text/NumberTexts.h"

namespace vesk::util {
namespace {

TEST(NumberTextsTest, ClassifiesTexts) {
    // A lone sign or comma counts as a decimal number but not as an integer. Blanks may stand
    // around the sign and at the end, but not between digits.
    const struct {
        const char* text;
        bool integer;
        bool decimal;
        bool twoPlaces;
    } cases[] = {
        {" - 12 ", true, true, false},   {"+0", true, true, false},     {"-", false, true, false},
        {",", false, true, false},       {"12,5", false, true, false},  {"12,50 ", false, true, true},
        {"-,25", false, true, true},     {" ", false, false, false},    {"1 2", false, false, false},
        {"1,2,34", false, false, false}, {"1.50", false, false, false}, {"--1", false, false, false},
        {"1²", false, false, false},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(isInteger(expected.text), expected.integer) << expected.text;
        EXPECT_EQ(isDecimalNumberText(expected.text), expected.decimal) << expected.text;
        EXPECT_EQ(hasTwoDecimalPlaces(expected.text), expected.twoPlaces) << expected.text;
    }
}

TEST(NumberTextsTest, NormalFormsDifferInTheirZeros) {
    // For " +,5 " only normalizeNumberText puts a zero before the comma, and only normalizeDecimal
    // strips the zeros of "- 007". A blank text becomes "" in the first form and "0" in the
    // others. Texts that are no numbers are not refused.
    const struct {
        const char* text;
        const char* number;
        const char* integer;
        const char* decimal;
    } cases[] = {
        {" +,5 ", "0,5", ",5", ",5"},        {"- 007", "-007", "-007", "-7"}, {"000", "000", "000", "0"},
        {"00,50", "00,50", "00,50", "0,50"}, {"-", "-0", "-0", "-0"},         {" ", "", "0", "0"},
        {"abc", "0abc", "abc", "abc"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(normalizeNumberText(expected.text), expected.number);
        EXPECT_EQ(normalizeInteger(expected.text), expected.integer);
        EXPECT_EQ(normalizeDecimal(expected.text), expected.decimal);
    }
}

TEST(NumberTextsTest, PaddingLeavesTheSignOutOfTheWidth) {
    // The width 3 counts digits, so the result is four characters long.
    EXPECT_EQ(padSignedNumber("-5", 3), "-005");
    EXPECT_EQ(padSignedNumber("+123", 2), "123");
    EXPECT_EQ(padUnsigned("-5", 2), "05");
}

TEST(NumberTextsTest, GroupsOnlyTheIntegerPart) {
    // In "12-345678" whatever stands before the sign is dropped, and the grouping starts behind
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"123", "123"},          {"1234567,8912", "1.234.567,8912"},
        {"-123", "-123"}, {"+12345,", "+12.345,"}, {"12-345678", "-345.678"},
    };
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(groupThousands(text), grouped);
    }
}

TEST(NumberTextsTest, ConversionsSaturateAndGiveZeroForOtherTexts) {
    const std::string huge(40, '9');
    // The grouping point makes the text no number, so the output of groupThousands cannot be read
    // back once it has such points.
    EXPECT_EQ(numberTextToDouble("1.234,5"), 0);
    EXPECT_EQ(numberTextToFloat(",5"), 0.5F);
    EXPECT_EQ(numberTextToFloat("-" + huge), -std::numeric_limits<float>::infinity());
    // The fraction is cut off, not rounded, which would give -13.
    EXPECT_EQ(numberTextToInt64("- 12,9"), -12);
    EXPECT_EQ(numberTextToInt64("12a"), 0);
    EXPECT_EQ(numberTextToInt64(huge), std::numeric_limits<std::int64_t>::max());
    // textToInt keeps the digits before the first foreign character, where numberTextToInt64 gives
    // 0 for the whole text.
    EXPECT_EQ(textToInt(" -12a"), -12);
    EXPECT_EQ(textToInt("a"), 0);
    EXPECT_EQ(textToLong("-3000000000"), std::numeric_limits<std::int32_t>::min());
    // 1 + 9 + 5; everything that is not a digit is skipped.
    EXPECT_EQ(digitSum("-19,ä5"), 15U);
}

}  // namespace
}  // namespace vesk::util
