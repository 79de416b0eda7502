/*
 * Checks how RuntimeController reads stored values as texts, numbers, dates and periods, and how
 * it compares them. A read starts from a field reference with an iteration state or from an
 * identifier, and its result carries flags for unknown, invalid or empty besides the value. The
 * tests follow these flags from absent and rejected input through rounding, text parts, date parts
 * and ranges into the comparisons. Many swap in a format through the tables, because the format
 * decides what a text means as a date.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/format/definitions/FormatDefinitionDatum.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "tests/runtime/validation/References.h"
#include "tests/runtime/values/RuleValues.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::CheckedBlock;
using test_support::SyntheticTables;
using testing::StrEq;
using testing::ThrowsMessage;
using enum ComparisonOperator;
using enum ValidType;

// The two flags are unknown and invalid, in this order, so the result is a certain date.
QOVDate day(const std::string& text) {
    return {moment(text), false, false};
}

QOVDateRange period(const std::string& start, const std::string& end) {
    return {moment(start), moment(end), false, false};
}

// Compares the day and both flags one by one, so a failure names the part that differs and a flag
// cannot be lost behind an equal day.
void expectSame(const QOVDate& actual, const QOVDate& expected) {
    EXPECT_EQ(actual.getDateTime(), expected.getDateTime());
    EXPECT_EQ(actual.isUnknown(), expected.isUnknown());
    EXPECT_EQ(actual.isInvalid(), expected.isInvalid());
}

TEST(RuntimeControllerValues, AbsentAndRejectedValuesCarryTheirStateIntoEveryRead) {
    CheckedBlock block({{"Betrag_0", "-12.50"}, {"Name", "Müller"}, {"Alter", "x"}});
    const RuntimeController& controller = block.controller();
    const struct {
        // The text keeps its spelling, so -12.50 has the length 6 although the number shows as
        // -12.5. An absent field reads as 0 with L, a rejected one as 0 with I, and both have an
        // empty text.
        const char* field;
        const char* text;
        const char* number;
        const char* length;
    } cases[] = {{"Betrag_0@-2@1@1", "-12.50", "-12.5", "6"},
                 {"Anzahl@-2@1@1", "", "0 LN", "0 L"},
                 {"Betrag_1@-2@1@1@1", "", "0 LSN", "0 L"},
                 {"Code@-2@1@1", "", "0 LSN", "0 L"},
                 {"Alter@-2@1@1@1", "", "0 IN", "0 I"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.field);
        const FieldReference field = reference(entry.field);
        EXPECT_EQ(controller.getValueText(RuntimeController::makeIdentifier({}, field)), entry.text);
        EXPECT_EQ(show(controller.getNumber({}, field)), entry.number);
        EXPECT_EQ(show(controller.getLength({}, field)), entry.length);
    }
    // The length counts characters: Müller has 6, while its UTF-8 form takes 7 bytes.
    EXPECT_EQ(show(controller.getLength({}, akte("Name"))), "6");
    EXPECT_THROW(controller.getNumber({}, akte("Name")), std::runtime_error);
    // A reader of a single value needs one instance, so a range is refused instead of its first
    // value being taken.
    EXPECT_THROW(controller.getString({}, reference("Alter@-2@1@1-5@1")), std::invalid_argument);
}

TEST(RuntimeControllerValues, AReadFollowsStateAndColumnAndStopsOnceARuleRejectsTheValue) {
    CheckedBlock block({{"Art", "A", {1, 1, 1}}, {"Art", "B", {1, 2, 1}}});
    const IterationState second({kNoUsb, 1, 2, 1});
    const FieldReference rate = reference("Art@-2@1@e@1->Satz");
    const RtInternalIdentifier identifier = RuntimeController::makeIdentifier(second, rate);
    // The state leads to child 2, whose Art is B, and the arrow then reads the column Satz for
    // that value instead of the value itself.
    EXPECT_EQ(show(block.controller().getNumber(second, rate)), "7");

    // From here on the store treats the value as rejected, and the reads below see that at once.
    // The check of the number has to come before this line.
    block.store().addInternalIdentifier(identifier);
    EXPECT_TRUE(block.controller().getString(second, rate).isInvalid());
    EXPECT_EQ(block.controller().getValueText(identifier), "");
}

TEST(RuntimeControllerValues, RoundingGoesTheNamedWayAlsoBelowZero) {
    CheckedBlock block({{"Betrag_0", "-12.45"}, {"Anzahl", "x"}}, {});
    const RuntimeController& controller = block.controller();
    const RtInternalIdentifier betrag("Betrag_0", {1, 1}, kNoUsb);
    // Down means towards the smaller number, so -12.45 becomes -13, and up to one place gives
    // -12.4. Plain rounding takes a half away from zero: -12.45 becomes -12.5.
    EXPECT_EQ(show(controller.roundDown(betrag, 0)), "-13");
    EXPECT_EQ(show(controller.roundUp(betrag, 1)), "-12.4");
    EXPECT_EQ(show(controller.round(betrag, 0)), "-12");
    EXPECT_EQ(show(controller.round(betrag, 1)), "-12.5");
    EXPECT_EQ(show(controller.abs({}, akte("Betrag_0"))), "12.45");
    // The raw read of the rejected x gives the state of an absent number and not the flag I.
    EXPECT_EQ(show(controller.getNumberRaw({"Anzahl", {1, 1}, kNoUsb})), "0 LN");
}

TEST(RuntimeControllerValues, ATextPartCountsCodePointsAndIsEmptyOutsideTheText) {
    CheckedBlock block({{"Name", "Mü007x"}, {"Code", "x"}}, {});
    const RuntimeController& controller = block.controller();
    const RtInternalIdentifier name("Name", {1, 1}, kNoUsb);
    const struct {
        std::int32_t from;
        std::int32_t to;
        const char* text;
        // The start is included and the end is not. Positions are code points: ü is one of them
        // but two bytes in UTF-8, so counting bytes would shift 007. The text has six positions;
        // an end of 7, a negative start or an end before the start gives an empty part instead of
        // a shortened one. A part that is not all digits, such as 7x, reads as 0.
        const char* number;
    } cases[] = {{0, 2, "Mü", "0"}, {2, 5, "007", "7"}, {4, 6, "7x", "0"},
                 {2, 7, "", "0"},   {-1, 3, "", "0"},   {4, 2, "", "0"}};
    for (const auto& entry : cases) {
        EXPECT_EQ(controller.getSubstring(name, entry.from, entry.to).getText(), entry.text);
        EXPECT_EQ(show(controller.getSubstringNumber(name, entry.from, entry.to)), entry.number);
    }
    // The absent Farbe and the x in Code do not read as a plain 0 but carry their state, L or I.
    EXPECT_EQ(show(controller.getSubstringNumber({"Farbe", {1, 1}, kNoUsb}, 0, 1)), "0 L");
    EXPECT_EQ(show(controller.getSubstringNumber({"Code", {1, 1}, kNoUsb}, 0, 1)), "0 I");
}

TEST(RuntimeControllerValues, ADateIsTheFirstDayThatItsValueCanMean) {
    // The tables take the address of a format, so these constants are static.
    static constexpr FormatDeskriptorDatum kAnyPartUnknown{.muster = "dd.MM.yyyy",
                                                           .teilbekanntheit = Teilbekanntheit::JahrOptional};
    static constexpr FormatDeskriptorDatum kYear{.muster = "yyyy"};
    static constexpr FormatDeskriptorDatum kDayAndMonth{.muster = "dd.MM"};
    const struct {
        const FormatDeskriptorDatum* format;
        const char* text;
        QOVDate expected;
    } cases[] = {
        {&kAnyPartUnknown, "29.02.2020", day("2020-02-29")},  {&kAnyPartUnknown, "00.05.2020", day("2020-05-01")},
        {&kAnyPartUnknown, "00.00.2020", day("2020-01-01")},  {&kAnyPartUnknown, "00.00.0000", QOVDate::invalid()},
        {&kAnyPartUnknown, "30.02.2020", QOVDate::invalid()}, {&kYear, "2023", day("2023-01-01")},
        {&kDayAndMonth, "29.02", day("2024-02-29")}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        SyntheticTables tables;
        tables.feld("Datum").format = entry.format;
        expectSame(CheckedBlock({{"Datum", entry.text}}, tables).controller().getDate({}, akte("Datum")),
                   entry.expected);
    }
    CheckedBlock block({{"Name", "20240101"}}, {});
    // An absent date is unknown. Name has a value that looks like a date, but its field has no
    // date format, so the result is empty.
    expectSame(block.controller().getDate({}, akte("Datum")), QOVDate::unknown());
    expectSame(block.controller().getDate({}, akte("Name")), QOVDate::empty());
}

TEST(RuntimeControllerValues, AYearIsItsFirstDayWithinTheCalendarAndNoDateOutsideIt) {
    static constexpr FormatDeskriptorDatum kYear{.muster = "yyyy"};
    SyntheticTables tables;
    tables.feld("Datum").format = &kYear;
    CheckedBlock block({}, tables);
    const auto* format =
        dynamic_cast<const FormatDefinitionDatum*>(block.store().getMeta().getFormatDefinition("Datum"));
    // A failed cast would hand a null format to the calls below, so the test stops here.
    ASSERT_NE(format, nullptr);
    // Read as a rule reads a text that the formal check has not judged.
    const struct {
        const char* text;
        QOVDate expected;
    } cases[] = {
        {"1400", day("1400-01-01")}, {"9999", day("9999-01-01")},  {"2024", day("2024-01-01")},
        {"1399", QOVDate::empty()},  {"0000", QOVDate::invalid()}, {"20a4", QOVDate::empty()},
        {"20234", QOVDate::empty()}, {"202", QOVDate::empty()},    {" 2023", QOVDate::empty()},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        expectSame(block.controller().stringToDate(QOVString(entry.text, false, false), format), entry.expected);
    }
}

TEST(RuntimeControllerValues, TodayAndTheAssessmentPeriodBeginAtMidnight) {
    // One second before midnight, so a time of day that is not cut off, or a rounding to the next
    // day, would show. The assessment period begins in 2024 although this day lies in 2025.
    CheckedBlock block({}, {}, {.stichtag = moment("2025-07-05 23:59:59")});
    expectSame(block.controller().getToday(), day("2025-07-05"));
    expectSame(block.controller().getVZDate(), day("2024-01-01"));
}

TEST(RuntimeControllerValues, DatePartsKeepTheStateOfTheDate) {
    std::string quarters;
    for (int month = 1; month <= 12; ++month) {
        // The month is written without a leading zero, so moment() has to accept one digit as well
        // as two.
        quarters += show(RuntimeController::getQuarter(day("2024-" + std::to_string(month) + "-15")));
    }
    EXPECT_EQ(quarters, "111222333444");
    EXPECT_EQ(show(RuntimeController::getQuarter(QOVDate::unknown())), "0 LS");
    EXPECT_EQ(show(RuntimeController::getQuarter(QOVDate::invalid())), "0 I");
    EXPECT_EQ(show(RuntimeController::getYear(day("2023-11-15"))), "2023");
}

TEST(RuntimeControllerValues, ARangeWithoutYearsLiesInTheAssessmentYear) {
    CheckedBlock block({{"Zeitraum", "01.03.2021-15.04.2022"}, {"Saison", "01.11-28.02"}, {"Betreuung", "bald"}});
    const RuntimeController& controller = block.controller();
    EXPECT_EQ(controller.getDateRange({}, akte("Zeitraum")), period("2021-03-01", "2022-04-15"));
    // The end 28.02 lies before the start 01.11 within one year, so it moves to the following
    // year: 2024-11-01 to 2025-02-28.
    EXPECT_EQ(controller.getDateRange({}, akte("Saison")), period("2024-11-01", "2025-02-28"));
    // Child 1 holds the rejected text and gives an invalid range, child 2 has no value and gives
    // an unknown one. Datum is not a field for ranges, which yields an empty one.
    EXPECT_EQ(controller.getDateRange({}, reference("Betreuung@-2@1@1@1")), QOVDateRange::invalid());
    EXPECT_EQ(controller.getDateRange({}, reference("Betreuung@-2@1@2@1")), QOVDateRange::unknown());
    EXPECT_EQ(controller.getDateRange({}, akte("Datum")), QOVDateRange::empty());
}

TEST(RuntimeControllerValues, TwoDateFieldsMakeARange) {
    CheckedBlock block({{"Geburtstag", "05.06.2020"}, {"Datum", "20240301"}, {"Name", "Meier"}, {"Anzahl", "x"}});
    const auto between = [&](const std::string& start, const std::string& end) {
        return block.controller().constructDateRange({}, akte(start), akte(end));
    };
    // Each end is read with the format of its own field: 05.06.2020 and 20240301 are written
    // differently.
    EXPECT_EQ(between("Geburtstag", "Datum"), period("2020-06-05", "2024-03-01"));
    EXPECT_EQ(between("Datum", "Code"), QOVDateRange::unknown());
    // An absent start and a rejected end together are invalid, so the rejection outweighs the
    // absence.
    EXPECT_EQ(between("Code", "Anzahl"), QOVDateRange::invalid());
    // Both fields are unsuitable, and the message names the start because that end is checked
    // first.
    EXPECT_THAT([&] { between("Name", "Name"); },
                ThrowsMessage<std::invalid_argument>(StrEq("RuntimeController::constructDateRange(): formatDefStart")));
    EXPECT_THAT([&] { between("Datum", "Name"); },
                ThrowsMessage<std::invalid_argument>(StrEq("RuntimeController::constructDateRange(): formatDefEnd")));
}

TEST(RuntimeControllerValues, ARangeOfPartlyKnownDatesCoversAllThatTheyMayMean) {
    static constexpr FormatDeskriptorDatum kAnyPartUnknown{.muster = "dd.MM.yyyy",
                                                           .teilbekanntheit = Teilbekanntheit::JahrOptional};
    SyntheticTables tables;
    tables.feld("Geburtstag").format = &kAnyPartUnknown;
    const std::pair<const char*, QOVDateRange> cases[] = {
        {"00.02.2024", period("2024-02-01", "2024-02-29")},
        {"00.00.2023", period("2023-01-01", "2023-12-31")},
        {"00.00.0000", QOVDateRange::invalid()},
    };
    for (const auto& [text, expected] : cases) {
        CheckedBlock block({{"Geburtstag", text}}, tables);
        // Shows that the formal check accepts these texts, even 00.00.0000. Its invalid range
        // therefore comes from building the range and not from a rejected value.
        EXPECT_TRUE(block.findings().empty()) << text;
        EXPECT_EQ(block.controller().constructDateRange({}, akte("Geburtstag"), akte("Geburtstag")), expected) << text;
    }
}

TEST(RuntimeControllerValues, ARangeOfMonthsCoversThemWhole) {
    const auto months = [](const char* start, const char* end) {
        return RuntimeController::datesAndFormatsToDateRange({{start, "MM.yyyy"}, {end, "MM.yyyy"}}, 2000);
    };
    // The start becomes the first day of its month and the end the last, here 29 February. The
    // years come from the texts, so the 2000 passed along does not show in the result.
    EXPECT_EQ(months("01.2024", "02.2024"), period("2024-01-01", "2024-02-29"));
    EXPECT_THAT([&] { months("13.2024", "13.2024"); },
                ThrowsMessage<std::invalid_argument>(StrEq("RuntimeController::datesAndFormatsToDateRange(): start")));
    EXPECT_THAT([&] { months("01.2024", "13.2024"); },
                ThrowsMessage<std::invalid_argument>(StrEq("RuntimeController::datesAndFormatsToDateRange(): end")));
}

TEST(RuntimeControllerValues, AnUnknownDateMakesAComparisonUncertainAndAnInvalidOneDefeatsIt) {
    const QOVDate early = day("2024-01-01");
    const QOVDate late = day("2024-01-02");
    EXPECT_EQ(RuntimeController::compareDates(Less, early, late), Satisfied);
    EXPECT_EQ(RuntimeController::compareDates(Less, late, early), NotSatisfied);
    // An unknown date keeps the outcome but makes it uncertain, whereas an invalid one fails even
    // though its day would satisfy the comparison. QOVDate::unknown() does not satisfy even
    // NotEqual.
    EXPECT_EQ(RuntimeController::compareDates(Less, early, late.asUnknown()), SatisfiedUncertain);
    EXPECT_EQ(RuntimeController::compareDates(Less, early, {late.getDateTime(), false, true}), NotSatisfied);
    EXPECT_EQ(RuntimeController::compareDates(NotEqual, early, QOVDate::unknown()), NotSatisfied);

    const QOVDateRange range = period("2024-01-01", "2024-01-02");
    EXPECT_EQ(RuntimeController::compareDateRanges(NotEqual, range, period("2024-01-01", "2024-01-03")), Satisfied);
    // Both ends agree, and the unknown flag on one side is enough to make the equality uncertain.
    EXPECT_EQ(RuntimeController::compareDateRanges(Equal, {range.getStart(), range.getEnd(), true, false}, range),
              SatisfiedUncertain);
}

TEST(RuntimeControllerValues, OnlyCertainTextsCompareOrMatch) {
    const QOVString text("06", false, false);
    EXPECT_EQ(RuntimeController::compareString(Equal, text, "06"), Satisfied);
    EXPECT_EQ(RuntimeController::compareString(NotEqual, "07", text), Satisfied);
    EXPECT_EQ(RuntimeController::compareString(Equal, text, text), Satisfied);
    // Texts are compared for equality or inequality; an ordering such as Greater throws.
    EXPECT_THROW(RuntimeController::compareString(Greater, text, "07"), std::runtime_error);
    // Each text has one of its two flags set. Neither Equal nor NotEqual is satisfied then, so
    // code must not take the failure of one for the truth of the other.
    for (const QOVString& doubtful : {QOVString("06", true, false), QOVString("06", false, true)}) {
        EXPECT_EQ(RuntimeController::compareString(Equal, doubtful, "06"), NotSatisfied);
        EXPECT_EQ(RuntimeController::compareString(NotEqual, "07", doubtful), NotSatisfied);
        EXPECT_EQ(RuntimeController::compareString(Equal, text, doubtful), NotSatisfied);
    }

    // The pattern has to cover the whole text: a single digit does not match 06, although it
    // occurs in it. An unknown text does not satisfy NotMatching either.
    EXPECT_EQ(RuntimeController::matchesPattern(Equal, text, "0\\d"), Satisfied);
    EXPECT_EQ(RuntimeController::matchesPattern(Equal, text, "\\d"), NotSatisfied);
    EXPECT_EQ(RuntimeController::matchesPattern(NotMatching, text, "\\d"), Satisfied);
    EXPECT_EQ(RuntimeController::matchesPattern(NotMatching, text, "0\\d"), NotSatisfied);
    EXPECT_EQ(RuntimeController::matchesPattern(NotMatching, QOVString::unknown(), "\\d"), NotSatisfied);
}

}  // namespace
}  // namespace tolvarrules_54_0
