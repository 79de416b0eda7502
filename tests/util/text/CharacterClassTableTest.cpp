/*
 * Compares checkCharacterClasses with a list of sample texts and then with the character table
 * itself. The result 0 means the whole text is accepted, while other results are one-based byte
 * positions. The second test feeds in single characters, whose class from lookupCharacter decides
 * the expected outcome.
 */
#include <string>

#include <gtest/gtest.h>

#include "util/text/CharacterClassTable.h"
#include "util/text/CharacterTable.h"
#include "util/text/Utf8.h"

namespace vesk::util {
namespace {

using namespace std::string_view_literals;

TEST(CharacterClassTableTest, GivesThePositionOfTheFirstHopelessByte) {
    // "a\x80" fails at its second byte and gives 2. A text that stops where more must follow gives
    // its length, so "ab\xC3" gives 3.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", 0},         {"\0"sv, 0},     {"ab\0"sv, 0},         {"a\0b"sv, 2},
        {"a\x80", 2},    {"ab\xC3", 3},   {"\u00AD", 2},         {"\U0001F600", 1},
        {"\u0300", 1},   {"C\u0300", 0},  {"C\u0301", 3},        {"CC\u0300ä", 0},
        {"C\u0328", 3},  {"C\u0328 ", 4}, {"C\u0328\u0306", 0},  {"L\u0325L\u0325\u0304", 0},
        {"K\u035FH", 0}, {"k\u035FH", 4}, {"K\u035FH\u0304", 5}, {"Straße\tΕλλάδα™\r\n", 0},
    };
    for (const auto& [text, position] : cases) {
        EXPECT_EQ(checkCharacterClasses(text), position) << text;
    }
}

TEST(CharacterClassTableTest, AcceptsTheTablesCharactersExceptLoneMarks) {
    // Starts at 1 because a lone zero byte is accepted, as the cases above show.
    for (char16_t codePoint = 1; codePoint < utf8str::kNoCharacter; ++codePoint) {
        const CharacterClass generalClass = lookupCharacter(codePoint).generalClass;
        std::string text;
        ASSERT_EQ(checkCharacterClasses(utf8str::appendUtf8(text, codePoint)) == 0,
                  generalClass != CharacterClass::None && generalClass != CharacterClass::Mark)
            << text;
    }
}

}  // namespace
}  // namespace vesk::util
