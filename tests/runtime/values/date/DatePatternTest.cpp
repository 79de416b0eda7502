/*
 * Checks how a date pattern is taken apart into component letters and separators, and how its day
 * and month switch between one and two letters. Separators and lengths are counted in characters,
 * not bytes.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/values/date/DatePattern.h"

namespace tolvarrules_54_0 {
namespace {

TEST(DatePatternTest, TellsComponentsFromSeparators) {
    const struct {
        const char* pattern;
        const char* letters;
        std::vector<std::string> separators;
    } cases[] = {
        {"yyyyMMdd", "yMd", {}},           {"d.M.yyyy", "dMy", {".", "."}},
        {"dd.MM.yy", "dM", {".", "."}},    {"yyyy-MM-dd'T'HH:mm:ss", "yMdHms", {"-", "-", "T", ":", ":"}},
        {"d/MM/dd", "Md", {"/", "/"}},     {"H:m", "", {":"}},
        {"dd·MM–yyyy", "dMy", {"·", "–"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateComponentLetters(c.pattern), c.letters) << c.pattern;
        EXPECT_EQ(dateSeparatorChars(c.pattern), c.separators) << c.pattern;
    }
}

TEST(DatePatternTest, ASeparatorOfSeveralBytesIsOneCharacter) {
    EXPECT_EQ(getDateSeparator("dd·MM·yyyy"), "·");
    EXPECT_EQ(getDateSeparator("yyyyMMdd"), "");
    EXPECT_EQ(unquotedLength("dd·MM·yyyy"), 10);
    // The quotes are left out but the T between them counts: 10 + 1 + 2.
    EXPECT_EQ(unquotedLength("yyyy-MM-dd'T'HH"), 13);
}

TEST(DatePatternTest, SwitchesBetweenShortAndLongDayAndMonth) {
    EXPECT_EQ(shortDatePattern("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(longDatePattern("d.M.yyyy"), "dd.MM.yyyy");
    // A part that is already long stays as it is, so dd does not grow to ddd.
    EXPECT_EQ(longDatePattern("dd.M.yyyy"), "dd.MM.yyyy");
}

}  // namespace
}  // namespace tolvarrules_54_0
