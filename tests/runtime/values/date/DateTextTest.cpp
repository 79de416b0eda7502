/*
 * Checks the reading of two-digit years and the test of a date text by slices cut at the positions
 * in its pattern. Both tests fix the clock, because the century depends on the current year.
 */
#include <gmock/gmock.h>

#include "runtime/values/date/DateText.h"
#include "runtime/values/date/GermanTime.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

using vesk::test::at;

TEST(DateTextTest, ATwoDigitYearNeverLiesInTheFuture) {
    const FixedClock clock(at("2025-06-01"));
    EXPECT_EQ(completeTwoDigitYear(25), 2025);
    // 2026 would lie after the fixed year 2025, so 26 falls back a century.
    EXPECT_EQ(completeTwoDigitYear(26), 1926);
    EXPECT_EQ(completeTwoDigitYear(0), 2000);
}

TEST(DateTextTest, ChecksTheSlicesThatThePatternNames) {
    const FixedClock clock(at("2025-06-01"));
    const struct {
        const char* text;
        const char* pattern;
        bool valid;
    } cases[] = {
        {"290224", "ddMMyy", true},     {"290223", "ddMMyy", false},     {"000229", "yyMMdd", true},
        {"311324", "ddMMyy", false},    {"01ab24", "ddMMyy", false},     {"0101245", "ddMMyy", false},
        {"000124", "ddMMyy", false},    {"0101-1", "ddMMyy", false},     {"+1+124", "ddMMyy", true},
        {" 10124", "ddMMyy", false},    {"2902", "ddMM", false},         {"3112", "ddMM", true},
        {"29020004", "ddMMyyyy", true}, {"29021900", "ddMMyyyy", false}, {"01x01", "dd.MM", true},
        {"0000", "yyyy", true},         {"+-01", "yyyy", false},         {"1224", "MMyy", true},
        {"1324", "MMyy", false},        {"0124", "ddyy", false},         {"12", "HH", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidDateText(c.text, c.pattern), c.valid) << c.text << " in " << c.pattern;
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
