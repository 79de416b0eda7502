/*
 * Checks the conversions between values and texts, once under the classic and once under a German
 * global locale. The expected texts are the same in both runs, so a conversion that picked up the
 * global locale's separators would fail in one of them. Refused input has to throw
 * boost::bad_lexical_cast, which expectRefused checks for a list of texts. The fixture changes
 * state of the whole process and puts it back after each test.
 */
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "util/text/Conversions.h"
#include "util/text/NumberTexts.h"

namespace vesk::util {
namespace {

template <typename T>
void expectRefused(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        EXPECT_THROW(fromString<T>(text), boost::bad_lexical_cast) << text;
    }
}

struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream using this locale would write 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

/// Runs each test under the classic and under a German process-wide locale.
class ConversionsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            // The locale takes ownership of the facet and deletes it with its last copy, so the
            // plain new does not leak.
            std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
        }
    }

    // The global locale outlives the fixture; without this, later tests in the process would
    // inherit the German one.
    void TearDown() override { std::locale::global(std::locale::classic()); }
};

INSTANTIATE_TEST_SUITE_P(GermanLocale, ConversionsTest, testing::Bool());

TEST_P(ConversionsTest, WritesNumbersUngroupedWithADecimalComma) {
    EXPECT_EQ(toString(-1234567), "-1234567");
    EXPECT_EQ(toString<unsigned int>(0xFFFFFFFF), "4294967295");
    EXPECT_EQ(toString(true), "true");
    // A float is written with four significant digits, a double with thirteen.
    EXPECT_EQ(toString(0.123456F), "0,1235");
    EXPECT_EQ(toString(1.0 / 3), "0,3333333333333");
    EXPECT_EQ(toString(1234.5), "1234,5");
    EXPECT_EQ(toString(1e20), "1e+20");
}

TEST_P(ConversionsTest, HexadecimalTextsHaveTwoDigitsPerByte) {
    EXPECT_EQ(toHexString<unsigned char>(0x4A, true), "4A");
    EXPECT_EQ(toHexString<unsigned short>(0xAB, false), "00ab");
    EXPECT_EQ(toHexString(1ULL, false), "0000000000000001");
    EXPECT_EQ(toString(static_cast<const void*>(nullptr)), "0000000000000000");
}

// The host's platform gives `long` 32 bits, whatever this build gives it.
TEST_P(ConversionsTest, LongTypesHoldThirtyTwoBits) {
    EXPECT_EQ(toHexString<unsigned long>(0xAB, true), "000000AB");
    EXPECT_EQ(toHexString<unsigned long>(0xFFFFFFFF, false), "ffffffff");
    // Eight digits are the least width, not a limit: a value that needs nine keeps them all.
    EXPECT_EQ(toHexString<unsigned long>(0x123456789, false), "123456789");
    EXPECT_EQ(fromString<long>("-2147483648"), -2147483648L);
    EXPECT_EQ(fromString<long>("+2147483647"), 2147483647L);
    EXPECT_EQ(fromString<unsigned long>("4294967295"), 4294967295UL);
    // 3000000000 would fit a 64-bit long, so the range check cannot be left to the type of this
    // build.
    expectRefused<long>({"3000000000", "2147483648", "-2147483649", " 1"});
    expectRefused<unsigned long>({"4294967296", "-1"});
    EXPECT_EQ(fromStringOrDefault<long>("3000000000", 7), 7);
}

TEST_P(ConversionsTest, IntegersAreASignAndDigitsWithinRange) {
    // A leading zero does not mean octal, which would give 15.
    EXPECT_EQ(fromString<int>("+017"), 17);
    EXPECT_EQ(fromString<int>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(fromString<long long>("2147483648"), 2147483648LL);
    EXPECT_EQ(fromString<unsigned int>("+4294967295"), 4294967295U);
    expectRefused<int>({"", " 1", "1 ", "+", "+-1", "++1", "1.000", "0x1", "2147483648"});
    // For unsigned types the minus sign itself is refused, even in front of zero.
    expectRefused<unsigned int>({"-0", "  -1", "4294967296"});
    EXPECT_EQ(fromStringOrDefault("abc", 7), 7);
}

TEST_P(ConversionsTest, FractionsTakeCommaOrPointAndMustBeComplete) {
    // Blanks may stand around the sign and at the end, and the digits before the comma may be
    // missing.
    EXPECT_EQ(fromString<double>(" + ,25\n"), 0.25);
    EXPECT_EQ(fromString<double>("1,5e3"), 1500);
    EXPECT_EQ(fromString<float>("-1.5"), -1.5F);
    expectRefused<double>({"", "1e", "1e+", "-1.234,5", "1 2", "inf", "1e999"});
    // 1e39 is beyond the largest float, about 3.4e38, but would fit a double.
    expectRefused<float>({"1e39"});
    EXPECT_EQ(numberTextToDouble(" -1234,5 "), -1234.5);
}

TEST_P(ConversionsTest, TruthWordsIgnoreCase) {
    for (const char* word : {"True", "yes", "JA", "OK", "1"}) {
        EXPECT_TRUE(isTrueWord(word)) << word;
    }
    for (const char* word : {"FALSE", "no", "Nein", "0"}) {
        EXPECT_FALSE(fromString<bool>(word)) << word;
    }
    expectRefused<bool>({"y", "2", " ja", ""});
    // An unknown word is simply not true here, whereas fromString<bool> throws for it.
    EXPECT_FALSE(isTrueWord("2"));
}

}  // namespace
}  // namespace vesk::util
