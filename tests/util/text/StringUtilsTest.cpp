/*
 * Checks the UTF-8 string helpers: searches for sets of characters, trimming, cutting, splitting,
 * replacing, filtering and padding. Positions are byte offsets, but lengths and counts are in
 * characters, and many cases use ä, € or an emoji to tell the two apart. Texts with undecodable
 * bytes and empty sets or separators have fixed answers, which callers can rely on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

using testing::ElementsAre;

constexpr std::size_t kNone = std::string::npos;

TEST(StringUtilsTest, SetSearchesCompareCharactersNotBytes) {
    // ö and ä share their first byte, so a search by bytes would already stop at 0.
    EXPECT_EQ(findFirstOf("öäxä", "ä"), 2U);
    EXPECT_EQ(findFirstOf("öäxä", "ä", 4), 5U);
    EXPECT_EQ(findFirstNotOf("ääö", "ä"), 4U);
    EXPECT_EQ(findLastOf(":a", ":"), 0U);
    // The last argument is the earliest position searched, unlike the one of
    // std::string::find_last_of, which is the latest.
    EXPECT_EQ(findLastOf(":a", ":", 1), kNone);
    EXPECT_EQ(findLastNotOf("aö  ", " "), 1U);
    EXPECT_EQ(findLastNotOf("   ", " "), kNone);
    EXPECT_EQ(findFirstNotOf("\xC3", "ä"), 0U);
    EXPECT_EQ(findLastNotOf("a\xFFz", " "), kNone);
    EXPECT_EQ(findLastNotOf("a\U0001F600 ", " "), 1U);
}

TEST(StringUtilsTest, EmptyAndInvalidSetsHaveFixedAnswers) {
    EXPECT_EQ(findFirstOf("aä", ""), kNone);
    // With an empty set the start position has no effect, and the answer is 0 even from 1.
    EXPECT_EQ(findFirstNotOf("aä", "", 1), 0U);
    EXPECT_EQ(findLastOf("aä", ""), 0U);
    EXPECT_EQ(findLastNotOf("aä", ""), 1U);
    // Default arguments are not part of a function pointer's type, so the calls through find must
    // pass the position.
    for (const auto find : {findFirstOf, findFirstNotOf, findLastOf, findLastNotOf}) {
        EXPECT_EQ(find("ab", "a\xFF", 0), kNone);
    }
}

TEST(StringUtilsTest, TrimsOnlyTheEnds) {
    EXPECT_EQ(trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(trim(" \t\r\n"), "");
    EXPECT_EQ(trimLeft(" a "), "a ");
    EXPECT_EQ(trimRight(" a "), " a");
    std::string text = "äöä";
    trimInPlace(text, "ä");
    EXPECT_EQ(text, "ö");
}

TEST(StringUtilsTest, TrimKeepsWhatItCannotDecode) {
    EXPECT_EQ(trim(" a\U0001F600 "), "a\U0001F600");
    EXPECT_EQ(trim(" Ma\xDF "), "Ma\xDF");
}

TEST(StringUtilsTest, TakesWholeCharactersFromEitherEnd) {
    // The four characters start at bytes 0, 2, 6 and 7.
    const std::string text = "ä\U0001F600b€";
    EXPECT_EQ(leftChars(text, 2), "ä\U0001F600");
    EXPECT_EQ(rightChars(text, 3), "\U0001F600b€");
    EXPECT_EQ(dropLeftChars(text, 2), "b€");
    EXPECT_EQ(dropRightChars(text, 3), "ä");
    EXPECT_EQ(leftChars(text, 5), text);
    EXPECT_EQ(rightChars(text, 5), text);
    EXPECT_EQ(dropRightChars(text, 4), "");
    EXPECT_EQ(findInLeftChars(text, "b", 3), 6U);
    // The € lies outside the first three characters, and a match must lie wholly inside them.
    EXPECT_EQ(findInLeftChars(text, "b€", 3), kNone);
    EXPECT_EQ(findInLeftChars("", "", 0), 0U);

    std::string rest = text;
    // The cut functions return the characters and also take them out of rest.
    EXPECT_EQ(cutLeftChars(rest, 1), "ä");
    EXPECT_EQ(cutRightChars(rest, 2), "b€");
    EXPECT_EQ(rest, "\U0001F600");
}

TEST(StringUtilsTest, PartsAroundASeparatorAreTheWholeTextWithoutOne) {
    EXPECT_EQ(textBefore("a::b::c", "::"), "a");
    EXPECT_EQ(textFrom("a::b::c", "::"), "::b::c");
    EXPECT_EQ(textBeforeLast("a::b::c", "::"), "a::b");
    EXPECT_EQ(textAfterLast("a::b::c", "::"), "c");
    EXPECT_EQ(textAfterLast("abc", ""), "abc");
    for (const auto part : {textBefore, textFrom, textBeforeLast, textAfterLast}) {
        EXPECT_EQ(part("abc", "/"), "abc");
    }
}

TEST(StringUtilsTest, TokensAreCutUntilTheTextIsEmpty) {
    std::string text = "12/2024";
    // Without a separator the whole rest is the token. After that the text is empty and gives
    // empty tokens, so a loop needs its own end condition.
    for (const char* token : {"12", "2024", ""}) {
        EXPECT_EQ(cutToken(text, "/"), token);
    }
    text = "10:20§30";
    // The separators form a set: either : or § ends a token.
    for (const char* token : {"30", "20", "10", ""}) {
        EXPECT_EQ(cutLastToken(text, ":§"), token);
    }
}

TEST(StringUtilsTest, SplitKeepsEmptyParts) {
    // Four separators always give five parts, even where parts are empty.
    EXPECT_THAT(split(";a;§b;", ";§"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("", ";"), ElementsAre(""));
    EXPECT_THAT(split("a;b", ""), ElementsAre("a;b"));
}

TEST(StringUtilsTest, SplitAtFirstMayOverwriteItsInput) {
    std::string before = "a==b==c";
    std::string after;
    // The input is also the first output, so the part behind the separator must not be lost when
    // before is written.
    splitAtFirst("==", before, before, after);
    EXPECT_EQ(before, "a");
    EXPECT_EQ(after, "b==c");
    splitAtFirst("/", after, before, after);
    EXPECT_EQ(before, "b==c");
    EXPECT_EQ(after, "");
}

TEST(StringUtilsTest, ReplaceSkipsInsertedTextButRemoveTakesNewOccurrences) {
    // Searching the inserted text again would never end, since "aa" contains "a".
    EXPECT_EQ(replaceAll("aaa-", "a", "aa"), "aaaaaa-");
    // The "ab" formed by the removal stays here, whereas removeAll would take it as well.
    EXPECT_EQ(replaceAll("aabb", "ab", ""), "ab");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    // Large enough to run into the time limit if every removal restarted the search.
    EXPECT_EQ(removeAll("x" + std::string(500'000, 'a') + std::string(500'000, 'b'), "ab"), "x");
}

TEST(StringUtilsTest, FiltersKeepTheirCharacters) {
    constexpr std::string_view kText = "Straße é12a!\xFF";
    // ß passes only the German filter, é none of them, and the stray byte is dropped.
    EXPECT_EQ(removeNonDigits(kText), "12");
    EXPECT_EQ(removeNonLettersOrDigits(kText), "Strae12a");
    EXPECT_EQ(removeNonGermanLettersOrDigits(kText), "Straße12a");
    EXPECT_EQ(removeChars("ä-ö-ü", "-ö"), "äü");
    EXPECT_EQ(removeChar("1€2€", u'€'), "12");
}

TEST(StringUtilsTest, PaddingCountsCharactersAndNeverCuts) {
    // ä has two bytes but counts as one character, so two zeros are added.
    EXPECT_EQ(padLeft("ä", 3, '0'), "00ä");
    EXPECT_EQ(padRight("a", 3, u'€'), "a€€");
    EXPECT_EQ(padLeft("1234", 3, '0'), "1234");
}

TEST(StringUtilsTest, AffixesAreAddedOnlyWhereMissing) {
    EXPECT_EQ(ensurePrefix(ensurePrefix("a", "/"), "/"), "/a");
    EXPECT_EQ(ensureSuffix(ensureSuffix("a", "/"), "/"), "a/");
}

TEST(StringUtilsTest, LastOccurrenceIsCountedWithoutOverlap) {
    EXPECT_TRUE(endsWithLastOccurrence("aaaa", "aa"));
    // Counted from the left, the occurrence takes bytes 0 and 1, and the last a is left over. In
    // "aaaa" the second one starts at 2 and reaches the end.
    EXPECT_FALSE(endsWithLastOccurrence("aaa", "aa"));
    // A text that is nothing but the occurrence gives false too.
    EXPECT_FALSE(endsWithLastOccurrence("aa", "aa"));
    EXPECT_FALSE(endsWithLastOccurrence("aa", ""));
}

}  // namespace
}  // namespace vesk::util
