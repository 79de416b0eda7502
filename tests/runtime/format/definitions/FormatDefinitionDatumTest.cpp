/*
 * Pins how formats for dates and date ranges judge a value, word the message, convert and compare.
 * The pattern in the descriptor gives the internal form; once display settings are made,
 * validation and conversion to internal expect the display form instead. A range is split into two
 * dates, each checked like a single one, before their order is judged. Many expectations are about
 * precedence: which key or reason wins when a value breaks several rules.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "runtime/format/definitions/FormatDefinitionDatum.h"
#include "runtime/format/definitions/FormatDefinitionDatumBereich.h"
#include "tests/runtime/format/FormatFixture.h"

namespace tolvarrules_54_0 {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class DatumTest : public FormatFixture {
protected:
    // With these settings 20240305 is shown as 05.03.2024 and may also be entered as 5.3.2024.
    void displayGermanDates() {
        settings.setWertForKey(kDatumTrenner, ".");
        settings.setWertForKey(kDatumBereichTrenner, "-");
        settings.setWertForKey(kDatumReihenfolge, "TMJ");
        settings.setWertForKey(kDatumNullenOptional, "j");
    }
};

using DatumBereichTest = DatumTest;

TEST_F(DatumTest, SaysWhyAValueIsNoDate) {
    // The additional check moves the lower limit to the start of 1900; without it the limit is the
    // one in the next test.
    const FormatDefinitionDatum format({.muster = "yyyyMMdd", .zusatzPruefung = true});
    for (const char* wert : {"20241231", "20240229", "19000101", "99991231"}) {
        EXPECT_EQ(error(format, wert), "");
    }
    const std::string request = ": '$F$': Bitte geben Sie ein gültiges Datum JJJJMMTT ein.";
    const char* const tooEarly = " Es sind nur Daten nach dem Jahr 1900 erlaubt.";
    // An empty reason means that the request stands alone, as for a wrong shape or day 00. The
    // year outranks the other reasons: 18991301 also has an impossible month, yet the message
    // speaks of 1900.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"2024-1-1", ""},
        {"202401011", ""},
        {"20240100", ""},
        {"20240431", " '20240431' ist kein gültiges Datum, weil es den Tag '31' im gewählten Monat nicht gibt."},
        {"20241301", " '13' ist keine gültige Monatsangabe."},
        {"19000229", " '19000229' ist keine gültige Tagesangabe, weil 1900 kein Schaltjahr ist."},
        {"18991301", tooEarly},
        {"13990101", tooEarly},
    };
    for (const auto& [wert, reason] : cases) {
        EXPECT_EQ(error(format, wert), "datumFormatFalsch" + request + reason) << wert;
    }
    // A real calendar day below the limit gets the key datumFalsch, while 18991301 above, which is
    // no date at all, keeps datumFormatFalsch.
    EXPECT_EQ(error(format, "18991231"), "datumFalsch" + request + tooEarly);
    // The log line shows <###> in the place of the date.
    EXPECT_EQ(log.lines.back(), "debug: Validiere Datum <###> .");
}

TEST_F(DatumTest, EarliestDayIsTheSixteenthOfOctober1583) {
    const FormatDefinitionDatum day({.muster = "yyyyMMdd"});
    EXPECT_EQ(error(day, "15831016"), "");
    EXPECT_THAT(error(day, "15831015"), AllOf(StartsWith("datumFalsch"), HasSubstr("ab dem 16.10.1583")));

    const FormatDefinitionDatum year({.muster = "yyyy"});
    // A bare year passes from 1584 on, since 1583 began before the limit of 16 October.
    EXPECT_EQ(error(year, "1584"), "");
    EXPECT_EQ(errorKey(year, "1583"), "datumFalsch");
    EXPECT_EQ(error(year, "0000"), "datumFormatFalsch: '$F$': Bitte geben Sie ein gültiges Datum JJJJ ein.");
}

TEST_F(DatumTest, TimeOfDayIsNotTakenForPartOfTheDay) {
    // Month and minutes differ in the pattern only by case, MM against mm, so the letters must be
    // matched case-sensitively.
    const FormatDefinitionDatum format({.muster = "yyyy-MM-dd'T'HH:mm:ss"});
    EXPECT_EQ(error(format, "2024-03-05T07:08:09"), "");
    EXPECT_THAT(error(format, "2024-02-30T07:08:09"), HasSubstr("den Tag '30'"));
    // The quotes around T belong to the pattern, not to the value: 10 characters of date, the T
    // and 8 of time make 19.
    EXPECT_EQ(getProperty(format, KEY_MaxLaenge), 19);
}

TEST_F(DatumTest, PartialDatesMayHaveZerosWhereTheirKindAllows) {
    // MonatOptional allows a zero day, or a zero day together with a zero month. A known day in an
    // unknown month is refused, and so is a zero year.
    const FormatDefinitionDatum format({.muster = "dd.MM.yyyy", .teilbekanntheit = Teilbekanntheit::MonatOptional});
    EXPECT_EQ(error(format, "00.00.2024"), "");
    EXPECT_THAT(error(format, "15.00.2024"), StartsWith("datumFalsch: '$F$': Es wurde '00' für den Monat"));
    EXPECT_THAT(error(format, "00.00.0000"), StartsWith("datumFalsch: '$F$': Es wurde '0000' für das Jahr"));
    EXPECT_THAT(error(format, "00.13.2024"), EndsWith("'13' ist keine gültige Monatsangabe."));
    EXPECT_EQ(errorKey(format, "00"), "datumFormatFalsch");

    // An unknown day sorts behind the last day of its month and ahead of the next month, so
    // 00.02.2024 lies between 29.02.2024 and 01.03.2024.
    EXPECT_EQ(format.compare("00.02.2024", "29.02.2024"), 1);
    EXPECT_EQ(format.compare("00.02.2024", "01.03.2024"), -1);
    EXPECT_EQ(format.compare("00.02.2024", "00.02.2024"), 0);
    // A value that cannot be read as a date has no place in the order, so comparing it throws.
    EXPECT_THROW(format.compare("x", "01.03.2024"), std::runtime_error);
}

TEST_F(DatumTest, ChecksAndConvertsTheDisplayForm) {
    displayGermanDates();
    const FormatDefinitionDatum format({.muster = "yyyyMMdd", .teilbekanntheit = Teilbekanntheit::TagOptional});
    EXPECT_EQ(error(format, "5.3.2024"), "");
    // Under display settings the internal form is itself malformed, and the request names the
    // display pattern.
    EXPECT_THAT(error(format, "20240305"), EndsWith("Datum TT.MM.JJJJ ein."));
    // The zero day survives both directions, and missing leading zeros are filled in on the way.
    EXPECT_EQ(toInternal(format, "00.3.2024"), "20240300");
    EXPECT_EQ(toDisplay(format, "20240300"), "00.03.2024");
    EXPECT_EQ(toDisplay(format, ""), "");

    // The assessment year 2024 supplies the leap day.
    const FormatDefinitionDatum yearless({.muster = "MMdd"});
    EXPECT_EQ(error(yearless, "29.2"), "");
    EXPECT_EQ(error(yearless, "29.2."), "");
    // The quoted date includes the year 2024, although the value has none.
    EXPECT_THAT(error(yearless, "30.2."), HasSubstr("Datum TT.MM ein. '30.2.2024' ist kein"));
}

TEST_F(DatumTest, PropertiesDescribeTheWholeValue) {
    const FormatDefinitionDatum datum({.muster = "yyyyMMdd"});
    EXPECT_EQ(getProperty(datum, KEY_Feldtyp), "Datum");
    EXPECT_EQ(getProperty(datum, KEY_Format), "JJJJMMTT");
    EXPECT_EQ(getProperty(datum, KEY_MinLaenge), 8);
    // Asking for a property that dates do not have gives an empty result instead of an exception.
    EXPECT_TRUE(datum.getWert(KEY_Nachkommastellen).empty());

    const FormatDefinitionDatumBereich bereich(
        {.datum = {.muster = "dd.MM.", .teilbekanntheit = Teilbekanntheit::TagOptional}, .trenner = "-"});
    EXPECT_EQ(getProperty(bereich, KEY_Feldtyp), "DatumBereich");
    EXPECT_EQ(getProperty(bereich, KEY_Format), "TT.MM.-TT.MM.");
    // Two dates of 6 characters and the separator: 6 + 1 + 6 = 13.
    EXPECT_EQ(getProperty(bereich, KEY_MaxLaenge), 13);
    // The optional day of the single dates does not make the range as a whole partially known.
    EXPECT_FALSE(bereich.isTeilbekannt());

    const FormatDefinitionDatumBereich dash({.datum = {.muster = "dd.MM."}, .trenner = "–"});
    EXPECT_EQ(getProperty(dash, KEY_Format), "TT.MM.–TT.MM.");
    // The dash takes three bytes in UTF-8 but counts as one character, so the length is 13 again.
    EXPECT_EQ(getProperty(dash, KEY_MaxLaenge), 13);
}

TEST_F(DatumBereichTest, SaysWhichSideIsWrongAndWhy) {
    const FormatDefinitionDatumBereich format(
        {.datum = {.muster = "dd.MM.yyyy", .zusatzPruefung = true}, .trenner = "-"});
    // Start and end may be the same day, and the first day of 1900 is still allowed.
    EXPECT_EQ(error(format, "01.01.1900-01.01.1900"), "");
    const char* const malformed = "datumBereichFormatFalsch";
    // Both sides must be dates before limit and order matter. 31.02.1899 is no date, so its key is
    // the malformed one even though the reason is the year; 31.12.1899 is a real day and gets
    // datumBereichDatumFalsch. When both sides are wrong, as in 31.02.2024-01.13.2024, the
    // expected reason is that of the start.
    const struct {
        const char* wert;
        const char* key;
        const char* reason;
    } cases[] = {
        {"01.01.2024", "datumBereichTrennerFehlt", "gültigen Datumsbereich"},
        {"-31.12.2024", malformed, "gültigen Datumsbereich"},
        {"31.02.2024-", malformed, "JJJJ ein."},
        {"01.01.2024-1.2.2024", malformed, "gültigen Datumsbereich"},
        {"31.02.2024-01.13.2024", malformed, "Startdatum: '31.02.2024' ist kein gültiges Datum, weil es den Tag '31'"},
        {"01.13.2024-01.03.2025", malformed, "Startdatum: '13' ist keine"},
        {"29.02.2023-01.03.2024", malformed, "Startdatum: '29.02.2023' ist keine gültige Tagesangabe, weil 2023"},
        {"01.01.2024-31.04.2024", malformed, "Enddatum: '31.04.2024' ist kein gültiges Datum, weil es den Tag '31'"},
        {"01.01.2024-01.14.2024", malformed, "Enddatum: '14' ist keine"},
        {"01.01.2024-29.02.2025", malformed, "Enddatum: '29.02.2025' ist keine gültige Tagesangabe, weil 2025"},
        {"31.02.1899-01.01.2024", malformed, "1900"},
        {"31.12.2024-01.01.2024", "datumBereichNichtGueltig", "kein gültiges Datumsintervall"},
        {"31.12.1899-01.01.2024", "datumBereichDatumFalsch", "1900"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(error(format, test.wert),
                    AllOf(StartsWith(test.key), HasSubstr(test.reason), HasSubstr("TT.MM.JJJJ-TT.MM.JJJJ")))
            << test.wert;
    }
    // Without a separator the sides are told apart by length: 16 digits are two dates of 8.
    const FormatDefinitionDatumBereich joined({.datum = {.muster = "yyyyMMdd"}});
    EXPECT_EQ(error(joined, "1583101620240101"), "");
    EXPECT_THAT(error(joined, "1583101520240101"),
                AllOf(StartsWith("datumBereichDatumFalsch"), HasSubstr("16.10.1583")));
}

TEST_F(DatumBereichTest, CrossesTheTurnOfTheYearOnlyByItsRule) {
    // Dates without a year are placed in 2024, and the rule shifts one side. EndInFollowingYear
    // puts the end in 2025, where 29.02. does not exist; StartInPrecedingYear moves the start back
    // and leaves the end in 2024, which has that day.
    const auto formatWith = [](Jahreswechsel rule) {
        return FormatDefinitionDatumBereich({.datum = {.muster = "dd.MM."}, .trenner = "-", .jahreswechsel = rule});
    };
    EXPECT_EQ(errorKey(formatWith(Jahreswechsel::None), "01.12.-31.01."), "datumBereichNichtGueltig");
    EXPECT_EQ(error(formatWith(Jahreswechsel::EndInFollowingYear), "01.12.-31.01."), "");
    EXPECT_THAT(error(formatWith(Jahreswechsel::EndInFollowingYear), "01.12.-29.02."), HasSubstr("weil 2025 kein"));
    EXPECT_EQ(error(formatWith(Jahreswechsel::StartInPrecedingYear), "01.12.-29.02."), "");
}

TEST_F(DatumBereichTest, ChecksAndConvertsTheDisplayFormAndOrdersByTheStart) {
    displayGermanDates();
    const FormatDefinitionDatumBereich format({.datum = {.muster = "MMdd"}, .trenner = "/"});
    EXPECT_EQ(error(format, "1.3.-5.4"), "");
    // Once a display separator is set, the internal one no longer splits the value.
    EXPECT_EQ(errorKey(format, "0301/0405"), "datumBereichTrennerFehlt");
    EXPECT_EQ(toInternal(format, "1.3.-5.4"), "0301/0405");
    // The display form leaves out the dot after the month, though input may have it on either
    // side.
    EXPECT_EQ(toDisplay(format, "0301/0405"), "01.03-05.04");
    EXPECT_EQ(toInternal(format, ""), "");

    EXPECT_EQ(format.compare("0301/1231", "0302/0303"), -1);
    // Just the start decides, so ranges with the same start are equal whatever their ends.
    EXPECT_EQ(format.compare("0301/1231", "0301/0303"), 0);
}

TEST_F(DatumBereichTest, SeparatorsOfSeveralBytesSplitAndJoinWhole) {
    // Both separators take several bytes in UTF-8, so splitting or joining by single bytes would
    // leave broken characters in the dates or messages.
    settings.setWertForKey(kDatumTrenner, "·");
    settings.setWertForKey(kDatumBereichTrenner, "–");
    settings.setWertForKey(kDatumReihenfolge, "TMJ");
    const FormatDefinitionDatumBereich format({.datum = {.muster = "yyyyMMdd"}, .trenner = "/"});
    EXPECT_EQ(error(format, "01·03·2024–05·04·2024"), "");
    // The pattern in the message is built with the display separators too, not with the internal
    // slash.
    EXPECT_THAT(error(format, "05·04·2024–01·03·2024"),
                AllOf(StartsWith("datumBereichNichtGueltig"), HasSubstr("TT·MM·JJJJ–TT·MM·JJJJ")));
    EXPECT_THAT(error(format, "01·03·2024–31·04·2024"), HasSubstr("Enddatum: '31·04·2024' ist kein gültiges Datum"));
    EXPECT_EQ(toInternal(format, "01·03·2024–05·04·2024"), "20240301/20240405");
    EXPECT_EQ(toDisplay(format, "20240301/20240405"), "01·03·2024–05·04·2024");
}

}  // namespace
}  // namespace tolvarrules_54_0
