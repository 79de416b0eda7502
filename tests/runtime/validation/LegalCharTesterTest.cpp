/*
 * Probes LegalCharTester at the edges of its ranges and with byte sequences that are not valid
 * UTF-8. With ranges, these alone decide; without them, the flag does.
 */
#include <gmock/gmock.h>

#include "runtime/validation/LegalCharTester.h"

namespace tolvarrules_54_0 {
namespace {

TEST(LegalCharTester, AllowsExactlyTheRangesWhateverTheFlagSays) {
    constexpr LegalCharRange kRanges[] = {{0x0A, 0x0A}, {0x20, 0x7E}, {0xA5, 0xA5}, {0xBF, 0xFF}, {0x20AC, 0x20AC}};
    const LegalCharTester tester(kRanges, true);
    for (const char* text : {"", " Müller & Söhne~\n", "¥¿ÿ€"}) {
        EXPECT_TRUE(tester.isLegal(text)) << text;
    }
    // Neighbours of the permitted characters come first. The last four are a lone continuation
    // byte, an overlong form, a lead byte followed by a plain character, and a lead byte at the
    // end.
    for (const char* text : {"a\t", "\x1F", "\x7F", "¤", "¦", "–", "₭", "\x80", "\xC0\xAF", "\xC3\x3C", "a\xC3"}) {
        EXPECT_FALSE(tester.isLegal(text)) << text;
    }
}

TEST(LegalCharTester, ARangeEndsWhereItSaysAcrossEveryByteBoundary) {
    // '0' to 'I' spans 0x3F and 0x40; DEL to 'ä' spans 0x7F and 0x80.
    constexpr LegalCharRange kRanges[] = {{0x30, 0x49}, {0x7F, 0xE4}};
    const LegalCharTester tester(kRanges, false);
    for (const char* text : {"09?@I", "\x7F", "\x7F\u00E4", "\u00C0\u0080"}) {
        EXPECT_TRUE(tester.isLegal(text)) << text;
    }
    // The slash sits directly below 0 and J directly above I; the last text shows that a legal
    // start does not excuse what follows.
    for (const char* text : {"/", "J", "~", "\u00E5", "0\x2F"}) {
        EXPECT_FALSE(tester.isLegal(text)) << text;
    }
}

TEST(LegalCharTester, WithoutRangesAllowsTheBasicPlaneOrEverything) {
    EXPECT_TRUE(LegalCharTester({}, false).isLegal("\t–\xEF\xBF\xBF"));
    // The first character outside the basic plane, an encoded surrogate and a byte that UTF-8
    // never uses are refused without the flag and accepted with it.
    for (const char* text : {"\U00010000", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_FALSE(LegalCharTester({}, false).isLegal(text)) << text;
        EXPECT_TRUE(LegalCharTester({}, true).isLegal(text)) << text;
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
