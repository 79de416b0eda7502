/*
 * Pins the contents of the character table and the functions that work with its characters.
 * Lookups are swept over the 16-bit code points and counted, so an entry added or lost shows up as
 * a changed total. The later tests cover case mapping, case-blind comparison and the permitted
 * characters, including bytes that cannot be decoded.
 */
#include <gtest/gtest.h>

#include "util/text/CaseMapping.h"
#include "util/text/CharacterTable.h"
#include "util/text/PermittedChars.h"
#include "util/text/Utf8.h"

namespace vesk::util {
namespace {

TEST(CharacterTableTest, LookupFindsExactlyTheTablesCharacters) {
    int known = 0;
    int permitted = 0;
    for (char16_t codePoint = 0; codePoint < utf8str::kNoCharacter; ++codePoint) {
        const CharacterTableEntry& entry = lookupCharacter(codePoint);
        // A lookup has no failure result: an unknown character gives an entry whose codePoint is
        // kNoCharacter.
        ASSERT_TRUE(entry.codePoint == codePoint || entry.codePoint == utf8str::kNoCharacter);
        known += entry.codePoint == codePoint ? 1 : 0;
        permitted += entry.permitted ? 1 : 0;
    }
    EXPECT_EQ(known, 781);
    EXPECT_EQ(permitted, 186);
}

TEST(CharacterTableTest, EntriesCarryTheirProperties) {
    EXPECT_EQ(lookupCharacter(u'€').latin9Code, 0xA4);
    EXPECT_EQ(lookupCharacter(u'€').subclass, CharacterSubclass::Currency);
    EXPECT_EQ(lookupCharacter(0x00A0).latin9Code, 0);
    EXPECT_EQ(lookupCharacter(0x0300).generalClass, CharacterClass::Mark);
    EXPECT_EQ(lookupCharacter(0x2266).generalClass, CharacterClass::None);
    EXPECT_STREQ(lookupCharacter(0x01FA).decomposition.data(), "\u00C5\u0301");
    EXPECT_STREQ(lookupCharacter(u'™').decomposition.data(), "");
}

TEST(CharacterTableTest, TheIndexRunsUpToTheEuroSign) {
    testing::internal::CaptureStdout();
    writeCharacterIndex();
    const std::string index = testing::internal::GetCapturedStdout();
    // An entry takes eight characters, so offset 64 is the entry for code point 8. The line break
    // after eight more entries shows that a line holds sixteen.
    EXPECT_EQ(index.substr(64, 73), "0xffff, 0x0009, 0x000a, 0xffff, 0xffff, 0x000d, 0xffff, 0xffff, \n0xffff, ");
    EXPECT_TRUE(index.ends_with("0xffff, 0x0393, "));
}

TEST(CharacterTableTest, CaseMappingCoversOnlyTheMappedLetters) {
    // The two mappings are not inverses: ẞ becomes ß here, but toUpper leaves ß as it is.
    EXPECT_EQ(toLower("AÄÖÜẞŸ1 ΑБİẬ"), "aäöüßÿ1 ΑБİẬ");
    EXPECT_EQ(toUpper("aäöüßÿ1 αбµậ"), "AÄÖÜßŸ1 αбµẬ");
    EXPECT_EQ(compareIgnoreCase("ÄB", "äb"), 0);
    EXPECT_LT(compareIgnoreCase("a", "AB"), 0);
    // Ä sorts behind z, so this is not the order of a German dictionary.
    EXPECT_GT(compareIgnoreCase("Ä", "z"), 0);
}

TEST(CharacterTableTest, JWithCaronSurvivesTheRoundTrip) {
    // ǰ has no capital of its own in Unicode, so it grows into J and a combining caron, and
    // toLower has to join the two again. K with a caron stays two characters.
    EXPECT_EQ(toUpper("\u01F0"), "J\u030C");
    EXPECT_EQ(toLower("J\u030Cj\u030CK\u030C"), "\u01F0\u01F0k\u030C");
}

TEST(CharacterTableTest, CaseMappingCopiesWhatItCannotDecode) {
    EXPECT_EQ(toLower("A\U0001F600\xFF\uFFFFZ"), "a\U0001F600\xFF\uFFFFz");
    EXPECT_EQ(toUpper("a\U0001F600z"), "A\U0001F600Z");
}

TEST(CharacterTableTest, PermittedCharactersAreASubsetOfLatin9) {
    EXPECT_TRUE(hasOnlyPermittedChars("", true));
    EXPECT_TRUE(hasOnlyPermittedChars("a äöüß€Œ", true));
    // © belongs to Latin-9 and is refused all the same, so the subset is a proper one.
    for (const char* text : {"a\t", "™", "α", "\u00A0", "©", "\xFF", "\U0001F600"}) {
        EXPECT_FALSE(hasOnlyPermittedChars(text, true)) << text;
    }
    EXPECT_TRUE(hasOnlyPermittedChars("\t™α", false));
    EXPECT_FALSE(hasOnlyPermittedChars("\x7F", false));
    // The tab at byte 1 stops the search, which gives 2. With true the tab passes and ™, in bytes
    // 2 to 4, gives 5. The flag therefore does not act as in hasOnlyPermittedChars, where false
    // lets the tab through.
    EXPECT_EQ(positionAfterFirstNotPermitted("a\t™b", false), 2U);
    EXPECT_EQ(positionAfterFirstNotPermitted("a\t™b", true), 5U);
    EXPECT_EQ(positionAfterFirstNotPermitted("a\r\n", true), std::string::npos);
}

}  // namespace
}  // namespace vesk::util
