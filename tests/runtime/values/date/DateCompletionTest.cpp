/*
 * Checks how incomplete dates are made whole before and during parsing. Parts given as zeros or
 * absent from the pattern are taken from the start or the end of the period, and an absent year
 * from a default year passed in by the caller. A pure time is left alone, and input that yields no
 * real date gives the default DateTime.
 */
#include <gmock/gmock.h>

#include "runtime/values/date/DateCompletion.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

using vesk::test::at;

TEST(DateCompletionTest, UnknownPartsTakeTheFirstOrTheLastDay) {
    const struct {
        const char* text;
        const char* first;
        const char* last;
    } cases[] = {{"00.00.2023", "01.01.2023", "31.12.2023"},
                 {"00.02.2024", "01.02.2024", "29.02.2024"},
                 {"15.02.2024", "15.02.2024", "15.02.2024"}};
    for (const auto& c : cases) {
        for (const bool isStart : {true, false}) {
            // The text is changed in place, so each pass needs a fresh copy. The last day depends
            // on month and year: 00.02.2024 ends on the 29th.
            DatumMitFormat datum{c.text, "dd.MM.yyyy"};
            applyBoundaryMonth(datum, dateBoundary(isStart));
            EXPECT_EQ(datum.wert, isStart ? c.first : c.last);
        }
    }
}

TEST(DateCompletionTest, TheDefaultYearGoesOnlyWhereThereIsNoYearOrTime) {
    // The year is added before the date is checked, so 29.02 is valid with 2024. The same text
    // with 2023 is no date, as a later test shows.
    EXPECT_EQ(parseDate({"29.02", "dd.MM"}, 2024), at("2024-02-29"));
    EXPECT_EQ(parseDate({"29.02.", "dd.MM."}, 2024), at("2024-02-29"));
    EXPECT_EQ(parseDate({"3112", "ddMM"}, 2024), at("2024-12-31"));
    EXPECT_EQ(parseDate({"19990102", "yyyyMMdd"}, 2024), at("1999-01-02"));
    EXPECT_EQ(parseDate({"07:30", "HH:mm"}, 2024), at("1970-01-01 07:30"));
}

TEST(DateCompletionTest, PartsThatThePatternLacksComeFromTheBoundary) {
    const struct {
        DatumMitFormat datum;
        const char* first;
        const char* last;
    } cases[] = {{{"2023", "yyyy"}, "2023-01-01", "2023-12-31"},
                 {{"04.2023", "MM.yyyy"}, "2023-04-01", "2023-04-30"},
                 {{"02", "MM"}, "2024-02-01", "2024-02-29"},
                 {{"15.06.", "dd.MM."}, "2024-06-15", "2024-06-15"},
                 {{"07:30", "HH:mm"}, "1970-01-01 07:30", "1970-01-01 07:30"}};
    for (const auto& c : cases) {
        EXPECT_EQ(parseDateRelative(c.datum, DateBoundary::Start, 2024), at(c.first));
        EXPECT_EQ(parseDateRelative(c.datum, DateBoundary::End, 2024), at(c.last));
    }
}

TEST(DateCompletionTest, WhatIsNoDateIsParsedAsMissing) {
    // The word tomorrow has eight characters like its pattern, so comparing lengths alone would
    // not reject it.
    const DatumMitFormat cases[] = {{"tomorrow", "yyyyMMdd"}, {"", "yyyy"}, {"29.02", "dd.MM"}, {"13.2024", "MM.yyyy"}};
    for (const DatumMitFormat& datum : cases) {
        EXPECT_EQ(parseDate(datum, 2023), DateTime()) << datum.wert;
        EXPECT_EQ(parseDateRelative(datum, DateBoundary::End, 2023), DateTime()) << datum.wert;
    }
}

TEST(DateCompletionTest, AClosingDotIsOptionalOnceAligned) {
    for (const char* text : {"31.12", "31.12."}) {
        for (const char* pattern : {"dd.MM", "dd.MM."}) {
            DatumMitFormat datum{text, pattern};
            // Both the value and its pattern are rewritten, and all four pairings of text and
            // pattern end up the same.
            completeDate(datum, pattern, true, 2024);
            EXPECT_EQ(datum, DatumMitFormat("31.12.2024", "dd.MM.yyyy")) << text << " in " << pattern;
        }
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
