#include <gmock/gmock.h>

#include "runtime/values/date/TeilbekanntesDatum.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using vesk::test::at;

TEST(TeilbekanntesDatumTest, GermanLettersNameTheParts) {
    EXPECT_EQ(DatumPart::fromLetter('J'), kYearPart);
    EXPECT_EQ(DatumPart::fromLetter('M'), kMonthPart);
    EXPECT_EQ(DatumPart::fromLetter('T'), kDayPart);
    // The letters of the date patterns are not accepted here, not even d for the day.
    EXPECT_THAT([] { DatumPart::fromLetter('d'); }, ThrowsMessage<std::runtime_error>(StrEq("Unerlaubte Eingabe d")));
}

TEST(TeilbekanntesDatumTest, FindsAPartBySegmentOrByPosition) {
    EXPECT_EQ(getDatePartText({"20241231", "yyyyMMdd"}, kMonthPart), "12");
    // With separators a part is found by its segment, so one-digit values still work under dd.MM.
    // Without them its position in the pattern counts.
    EXPECT_EQ(getDatePartText({"1.2.2024", "dd.MM.yyyy"}, kYearPart), "2024");
    EXPECT_EQ(getDatePartText({"12.2024", "MM.yyyy"}, kDayPart), "");
    EXPECT_EQ(getDatePartText({"1·2·2024", "d·M·yyyy"}, kMonthPart), "2");

    DatumMitFormat datum{"1.2.2024", "d.M.yyyy"};
    // The result tells whether the text changed, so writing the same month again gives false.
    EXPECT_TRUE(setDatePartText(datum, kMonthPart, "11"));
    EXPECT_FALSE(setDatePartText(datum, kMonthPart, "11"));
    EXPECT_EQ(datum.wert, "1.11.2024");

    datum = {"1·2·2024", "d·M·yyyy"};
    EXPECT_TRUE(setDatePartText(datum, kYearPart, "2025"));
    EXPECT_EQ(datum.wert, "1·2·2025");

    datum = {"12.2024", "MM.yyyy"};
    // Reading an absent part gives an empty text, but writing one throws, as there is no place for
    // it.
    EXPECT_THAT([&] { setDatePartText(datum, kDayPart, "01"); },
                ThrowsMessage<std::runtime_error>(StrEq("Illegales TeilbekanntesDatum MM.yyyy, .")));
}

TEST(TeilbekanntesDatumTest, NeverReachesBeyondAValueThatIsTooShort) {
    // A missing segment and a position past the end raise different exceptions. Both derive from
    // std::logic_error, so a handler for std::runtime_error catches neither.
    EXPECT_THROW(getDatePartText({"01.02", "dd.MM.yyyy"}, kYearPart), std::invalid_argument);
    EXPECT_THROW(getDatePartText({"01", "ddMMyyyy"}, kYearPart), std::out_of_range);
    for (DatumMitFormat datum :
         {DatumMitFormat{"01.02", "dd.MM.yyyy"}, {"01", "ddMMyyyy"}, {"010200", "ddMMyyyy"}, {"0102", "ddMM"}}) {
        // The question about the year answers false for these values instead of throwing, while
        // writing the year fails for all of them.
        EXPECT_FALSE(isYearUnknown(datum)) << datum.wert;
        EXPECT_THROW(setDatePartText(datum, kYearPart, "2024"), std::invalid_argument) << datum.wert;
    }
}

TEST(TeilbekanntesDatumTest, FilledPartsComeBackAsZerosInAnotherPattern) {
    DatumMitFormat display{"00.00.0000", "dd.MM.yyyy"};
    std::vector<DatumPart> filled;
    // The list records which parts were filled. It is the only link to the second call, since
    // 01.01.2000 by itself looks like a known date. The year 2000 is a leap year, so 29 February
    // remains a real day after filling.
    fillUnknownDateParts(display, filled);
    EXPECT_EQ(display.wert, "01.01.2000");
    EXPECT_THAT(filled, ElementsAre(kDayPart, kMonthPart, kYearPart));

    DatumMitFormat internal{"20000101", "yyyyMMdd"};
    // The parts are named by kind, not by position, so they can be zeroed in a pattern with
    // another order.
    restoreUnknownDateParts(internal, filled);
    EXPECT_EQ(internal.wert, "00000000");
}

TEST(TeilbekanntesDatumTest, EachKindAllowsItsOwnZeros) {
    // The error ids under TagOptional, MonatOptional and JahrOptional.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"15.05.2024", {0, 0, 0}},    {"00.05.2024", {0, 0, 0}},    {"0.05.2024", {64, 64, 64}},
        {"15.00.2024", {57, 60, 60}}, {"00.00.2024", {57, 0, 0}},   {"0.00.2024", {64, 65, 65}},
        {"15.0.2024", {58, 61, 61}},  {"00.0.2024", {58, 63, 63}},  {"0.0.2024", {64, 64, 65}},
        {"15.05.0000", {59, 59, 62}}, {"00.05.0000", {59, 59, 62}}, {"0.05.0000", {64, 64, 62}},
        {"15.00.0000", {57, 60, 62}}, {"00.00.0000", {57, 59, 0}},  {"0.00.0000", {64, 65, 65}},
        {"15.0.0000", {58, 61, 62}},  {"00.0.0000", {58, 63, 66}},  {"0.0.0000", {64, 64, 65}},
    };
    for (const auto& [text, ids] : cases) {
        SCOPED_TRACE(text);
        const DatumMitFormat datum{text, "d.M.yyyy"};
        // This kind reports nothing for any row, even one made of zeros.
        EXPECT_EQ(checkTeilbekanntheit(datum, Teilbekanntheit::Bekannt), 0);
        EXPECT_EQ(checkTeilbekanntheit(datum, Teilbekanntheit::TagOptional), ids[0]);
        EXPECT_EQ(checkTeilbekanntheit(datum, Teilbekanntheit::MonatOptional), ids[1]);
        EXPECT_EQ(checkTeilbekanntheit(datum, Teilbekanntheit::JahrOptional), ids[2]);
    }
    const DatumMitFormat year{"2024", "yyyy"};
    // A number outside the known kinds must throw rather than pass as no error.
    EXPECT_THAT([&] { checkTeilbekanntheit(year, Teilbekanntheit{4}); },
                ThrowsMessage<std::runtime_error>(StrEq("Unbekannte Art der Teilbekanntheit: '4")));
}

TEST(TeilbekanntesDatumTest, TheVaguerAValueTheLaterItSorts) {
    // Unknown parts move to their latest value, with 4000 as the year. The milliseconds then rank
    // by the number of unknown parts: .997 for one, .998 for two and .999 for three. A whole year
    // thus sorts after a value with only the day unknown that ends on the same 31 December.
    const std::pair<DatumMitFormat, const char*> cases[] = {
        {{"15.02.2024", "dd.MM.yyyy"}, "2024-02-15"},
        {{"00.02.2024", "dd.MM.yyyy"}, "2024-02-29 23:59:59.997"},
        {{"15.02", "dd.MM"}, "4000-02-15 23:59:59.997"},
        {{"2024", "yyyy"}, "2024-12-31 23:59:59.998"},
        {{"00.00.0000", "dd.MM.yyyy"}, "4000-12-31 23:59:59.999"},
        {{"07:30", "HH:mm"}, "1970-01-01 07:30"},
    };
    for (const auto& [datum, expected] : cases) {
        EXPECT_EQ(latestPossibleDate(datum), at(expected)) << datum.wert;
    }
    // Finding the last day of the month needs a real month, so 13 fails with Boost's own
    // exception.
    EXPECT_THROW(latestPossibleDate({"00.13.2024", "dd.MM.yyyy"}), boost::gregorian::bad_month);
    EXPECT_THROW(latestPossibleDate({"tomorrow", "yyyyMMdd"}), std::runtime_error);
}

}  // namespace
}  // namespace tolvarrules_54_0
