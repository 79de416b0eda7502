/*
 * Checks how one text becomes the two sides of a date range, and how those sides then receive
 * their years. The split knows nothing of dates; splitDateRangeValue adds the pattern, the default
 * year and the rule for the turn of the year.
 */
#include <gmock/gmock.h>

#include "runtime/values/date/DateRangeText.h"

namespace tolvarrules_54_0 {
namespace {

using testing::FieldsAre;

TEST(DateRangeTextTest, SplitsAtTheFirstSeparatorOrInTheMiddle) {
    EXPECT_THAT(splitDateRangeText("a-b-c", "-"), FieldsAre("a", "b-c"));
    EXPECT_THAT(splitDateRangeText("a-", "-"), FieldsAre("a", ""));
    // Without the separator the whole text serves as both sides, making a range of one day.
    EXPECT_THAT(splitDateRangeText("01.01.2024", "-"), FieldsAre("01.01.2024", "01.01.2024"));
    // With an empty separator the odd character goes to the second half: 5 / 2 = 2.
    EXPECT_THAT(splitDateRangeText("12345", ""), FieldsAre("12", "345"));
    EXPECT_THAT(splitDateRangeText("äb", ""), FieldsAre("ä", "b")) << "halved by characters, not bytes";
    EXPECT_THAT(splitDateRangeText("a–b", "–"), FieldsAre("a", "b"));
}

TEST(DateRangeTextTest, OnlyARangeAcrossTheTurnOfTheYearLeavesTheDefaultYear) {
    const struct {
        const char* value;
        Jahreswechsel rule;
        const char* start;
        const char* end;
    } cases[] = {
        {"01.12.-31.01.", Jahreswechsel::None, "01.12.2024", "31.01.2024"},
        {"01.12.-31.01.", Jahreswechsel::EndInFollowingYear, "01.12.2024", "31.01.2025"},
        {"01.12-29.02", Jahreswechsel::StartInPrecedingYear, "01.12.2023", "29.02.2024"},
        {"01.12.-01.12.", Jahreswechsel::EndInFollowingYear, "01.12.2024", "01.12.2024"},
        {"01.12.-31.02.", Jahreswechsel::EndInFollowingYear, "01.12.2024", "31.02.2024"},
    };
    for (const auto& c : cases) {
        const auto sides = splitDateRangeValue(c.value, "-", "dd.MM.", true, 2024, c.rule);
        EXPECT_EQ(sides.start, DatumMitFormat(c.start, "dd.MM.yyyy")) << c.value;
        EXPECT_EQ(sides.end, DatumMitFormat(c.end, "dd.MM.yyyy")) << c.value;
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
