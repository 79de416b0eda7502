/*
 * Exercises the display settings from the key-value store up to converted dates and date ranges.
 * DarstellungsInformation keeps texts under a key and optional subkey; Darstellung checks them on
 * construction and derives separators, patterns and lengths from them. Conversions then go from
 * the internal pattern to the display pattern and back, rejecting text that is no real date. The
 * year passed in serves month-day values, which otherwise could not tell whether 29 February
 * exists.
 */
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/format/display/Darstellung.h"

namespace tolvarrules_54_0 {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using Settings = std::vector<std::pair<std::string, std::string>>;

// Builds a Darstellung with the point as internal decimal separator. Construction validates the
// settings, so this call throws when they are not allowed. The default year is a leap year, and
// tests that need another one pass it.
Darstellung darstellungOf(const Settings& settings, int year = 2024) {
    DarstellungsInformation information;
    for (const auto& [key, wert] : settings) {
        information.setWertForKey(key, wert);
    }
    return {'.', information, year};
}

// The text "null" is what the store returns for an absent entry, so passing it here amounts to
// leaving the setting out.
Settings dates(const char* trenner, const char* bereichTrenner, const char* reihenfolge, const char* nullen = "null") {
    return {{"DatumTrenner", trenner},
            {"DatumBereichTrenner", bereichTrenner},
            {"DatumReihenfolge", reihenfolge},
            {"DatumNullenOptional", nullen}};
}

struct DateConversion {
    const char* pattern;
    // Allows unknown parts written as zeros, such as day 00 in 20240200.
    bool teilbekannt;
    const char* internal;
    const char* display;
};

// Suits only pairs that map onto each other exactly. Shortened input such as 5.3.2024 does not,
// since its way back is 05.03.2024, so it is checked separately.
void expectConvertsBothWays(const Darstellung& darstellung, std::initializer_list<DateConversion> cases) {
    for (const DateConversion& test : cases) {
        SCOPED_TRACE(test.display);
        EXPECT_EQ(darstellung.internalToDisplayDate(test.internal, test.pattern, test.teilbekannt), test.display);
        EXPECT_EQ(darstellung.displayToInternalDate(test.display, test.pattern, test.teilbekannt), test.internal);
    }
}

TEST(DarstellungsInformation, KeepsTheLastValueOfEachKeyAndSubKey) {
    DarstellungsInformation information;
    EXPECT_THAT([&] { information.setWert("", "s", "w"); },
                ThrowsMessage<std::runtime_error>(StrEq(
                    "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'w')")));
    // The refused entry must leave no trace, because an empty store is what turns the conversions
    // off.
    EXPECT_TRUE(information.empty());

    information.setWert("a", "s", "1");
    // A value under a subkey does not answer for the bare key, and "null" stands for the missing
    // one.
    EXPECT_EQ(information.getWert("a"), "null");
    information.setWertForKey("a", "2");
    // An empty text is a value of its own: it replaces "2" and is not read as missing.
    information.setWertForKey("a", "");
    EXPECT_EQ(information.getWert("a"), "");
    EXPECT_EQ(information.getWert("a", "s"), "1");
    EXPECT_EQ(information.getWert("b", "s"), "null");
}

TEST(Darstellung, EmptyStoreMeansTheInternalForm) {
    // The comma passed as internal separator is also the display separator until a setting
    // replaces it.
    const Darstellung darstellung(',', {}, 2024);
    EXPECT_EQ(darstellung.getDezimalTrenner(), ',');
    EXPECT_FALSE(darstellung.isDezimalTrennerGesetzt());
    EXPECT_FALSE(darstellung.isKonvertiereSteuernummer());
    EXPECT_FALSE(darstellung.isKonvertiereEnumerationen());
    EXPECT_EQ(darstellung.getWertWahr(), "null");
    EXPECT_EQ(darstellung.getDisplayDatePattern("yyyyMMdd"), "yyyyMMdd");
    EXPECT_EQ(darstellung.getDisplayRangeSeparator("/"), "/");
    // With an empty store the text is not even parsed, so "x" passes unchanged instead of raising
    // an error.
    EXPECT_EQ(darstellung.internalToDisplayDate("x", "yyyyMMdd", false), "x");
    EXPECT_EQ(darstellung.displayToInternalDate("x", "yyyyMMdd", false), "x");
    EXPECT_EQ(darstellung.displayToInternalDateRange("x", "yyyyMMdd", "-", Jahreswechsel::None), "x");
}

TEST(Darstellung, ReadsSeparatorTextsAndSwitches) {
    const Darstellung darstellung = darstellungOf({{"DezimalTrenner", ","},
                                                   {"WertWahr", "ja"},
                                                   {"WertFalsch", "nein"},
                                                   {"KonvertiereSteuernummer", "j"},
                                                   {"KonvertiereEnumerationen", "J"}});
    EXPECT_EQ(darstellung.getDezimalTrenner(), ',');
    EXPECT_EQ(darstellung.getInternerDezimalTrenner(), '.');
    EXPECT_TRUE(darstellung.isDezimalTrennerGesetzt());
    EXPECT_TRUE(darstellung.isDezimalTrennerNichtPunkt());
    EXPECT_EQ(darstellung.getWertWahr(), "ja");
    EXPECT_EQ(darstellung.getWertFalsch(), "nein");
    EXPECT_TRUE(darstellung.isKonvertiereSteuernummer());
    // Only the lowercase "j" switches the option on; the "J" given above does not count.
    EXPECT_FALSE(darstellung.isKonvertiereEnumerationen());
}

TEST(Darstellung, RefusesTheFirstSettingThatIsNotAllowed) {
    const char* const incomplete =
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.";
    const char* const zerosNeedSeparator = "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.";
    // Several rows break more than one rule, which fixes the order of the checks. The second has a
    // bad order, a bad zero switch, a blank separator and an empty range separator, and the order
    // is reported. Correcting one fault at a time in the rows after it brings up the next. An
    // empty date separator is legal in itself but counts as none when optional zeros are
    // requested.
    const std::pair<Settings, const char*> cases[] = {
        {{{"DezimalTrenner", "null"}}, "Ungueltiger Dezimaltrenner 'null' in Darstellungsinformation."},
        {dates(" ", "", "TMM", "x"), "Ungueltige Reihenfolge 'TMM' fuer Datumsbestandteile."},
        {dates(".", "-", "TM"), "Ungueltige Reihenfolge 'TM' fuer Datumsbestandteile."},
        {dates(" ", "", "TMJ", "x"), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'x'"},
        {dates(" ", "", "TMJ"), "Datumstrenner darf nicht das Leerzeichen sein"},
        {dates("..", "", "TMJ"), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {dates("··", "–", "TMJ"), "Datumstrenner darf nur ein Zeichen umfassen ('··')"},
        {dates(".", "", "null"), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {dates("·", "––", "TMJ"), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {dates(".", "-", "null"), incomplete},
        {dates("null", "-", "TMJ", "j"), incomplete},
        {{{"DezimalTrenner", ";"}, {"DatumBereichTrenner", "-"}}, incomplete},
        {dates("null", "null", "null", "j"), zerosNeedSeparator},
        {dates("", "-", "TMJ", "j"), zerosNeedSeparator},
        {dates(".", ".", "TMJ"), "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
    };
    for (const auto& test : cases) {
        // The exception type and the complete text are both compared, since StrEq leaves no room
        // for a mere partial match.
        EXPECT_THAT([&test] { darstellungOf(test.first); },
                    ThrowsMessage<UngueltigeDarstellungsInformationException>(StrEq(test.second)));
    }
}

TEST(Darstellung, DisplayPatternAndLengthsFollowTheSettings) {
    // Optional zeros only lower the minimum: d.M.yyyy spans 8 to 10 characters, from 1.1.2024 to
    // 11.11.2024. Patterns for a bare year or with a time of day are left in their internal form.
    const struct {
        Settings settings;
        const char* internal;
        const char* display;
        int minLength;
        int maxLength;
    } cases[] = {
        {dates("null", "null", "null", "n"), "d.M.yyyy", "d.M.yyyy", 8, 10},
        {dates(".", "-", "TMJ"), "yyyyMMdd", "dd.MM.yyyy", 10, 10},
        {dates(".", "-", "TMJ", "j"), "yyyyMMdd", "d.M.yyyy", 8, 10},
        {dates("", "-", "MJT"), "yyyyMMdd", "MMyyyydd", 8, 8},
        {dates(".", "-", "TMJ"), "yyyy", "yyyy", 4, 4},
        {dates(".", "-", "TMJ"), "yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss", 19, 19},
        // Only day, dot and month may be closed by another dot.
        {dates(".", "-", "JTM"), "MMdd", "dd.MM", 5, 6},
        {dates(".", "-", "MTJ"), "MMdd", "MM.dd", 5, 5},
        {dates("/", "-", "TMJ"), "MMdd", "dd/MM", 5, 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.display);
        const Darstellung darstellung = darstellungOf(test.settings);
        EXPECT_EQ(darstellung.getDisplayDatePattern(test.internal), test.display);
        EXPECT_EQ(darstellung.getMinDisplayDateLength(test.internal), test.minLength);
        EXPECT_EQ(darstellung.getMaxDisplayDateLength(test.internal), test.maxLength);
    }
    const Darstellung darstellung = darstellungOf(dates(".", "-", "TMJ", "j"));
    // The shortest range is 3 + 1 + 3 = 7 characters, as in 1.1-2.2. The longest is 6 + 1 + 6 =
    // 13, because each dd.MM may carry a closing dot.
    EXPECT_EQ(darstellung.getMinDisplayDateRangeLength("MMdd", ""), 7);
    EXPECT_EQ(darstellung.getMaxDisplayDateRangeLength("MMdd", ""), 13);
}

// '·' takes two bytes and '–' three.
TEST(Darstellung, SeparatorsOfSeveralBytesAreSingleCharacters) {
    const Darstellung darstellung = darstellungOf(dates("·", "–", "TMJ"));
    EXPECT_EQ(darstellung.getDisplayDatePattern("yyyyMMdd"), "dd·MM·yyyy");
    // Lengths count characters and not bytes: dd·MM·yyyy has 10 characters but takes 12 bytes in
    // UTF-8. A range is therefore 10 + 1 + 10 = 21 long, and with optional zeros at least 8 + 1 +
    // 8 = 17.
    EXPECT_EQ(darstellung.getMaxDisplayDateLength("yyyyMMdd"), 10);
    EXPECT_EQ(darstellung.getMaxDisplayDateRangeLength("yyyyMMdd", "/"), 21);
    EXPECT_EQ(darstellungOf(dates("·", "–", "TMJ", "j")).getMinDisplayDateRangeLength("yyyyMMdd", "/"), 17);
    expectConvertsBothWays(darstellung, {
                                            {"yyyyMMdd", false, "20240305", "05·03·2024"},
                                            {"yyyyMMdd", true, "20240300", "00·03·2024"},
                                            {"MMdd", false, "0229", "29·02"},
                                        });
    EXPECT_EQ(darstellung.internalToDisplayDateRange("20240301/20240405", "yyyyMMdd", "/", Jahreswechsel::None),
              "01·03·2024–05·04·2024");
    // The start lies later in the calendar than the end, which is acceptable because the end is
    // placed in the following year.
    EXPECT_EQ(darstellung.displayToInternalDateRange("01·12–31·01", "MMdd", "/", Jahreswechsel::EndInFollowingYear),
              "1201/0131");
}

TEST(Darstellung, ConvertsDatesBothWays) {
    const Darstellung darstellung = darstellungOf(dates(".", "-", "TMJ", "j"));
    // Although zeros are optional in this setting, output is still padded, as 05.03.2024 shows.
    // With partly known dates, zero parts survive in both directions.
    expectConvertsBothWays(darstellung, {
                                            {"yyyyMMdd", false, "20240305", "05.03.2024"},
                                            {"yyyyMMdd", true, "20240200", "00.02.2024"},
                                            {"yyyy-MM-dd", true, "0000-00-00", "00.00.0000"},
                                            {"MMdd", false, "0229", "29.02"},
                                        });
    EXPECT_EQ(darstellung.displayToInternalDate("5.3.2024", "yyyyMMdd", false), "20240305");
    // The closing dot is accepted on input, and the internal form is padded to 0305.
    EXPECT_EQ(darstellung.displayToInternalDate("5.3.", "MMdd", false), "0305");
}

TEST(Darstellung, TextThatIsNoDateIsNotConverted) {
    // Any entry makes the conversions run.
    const Darstellung darstellung = darstellungOf({{"KonvertiereEnumerationen", "j"}}, 2023);
    EXPECT_EQ(darstellung.internalToDisplayDate("20240705", "yyyyMMdd", false), "20240705");
    // Two exception types are kept apart. Text that does not fit the pattern raises runtime_error,
    // while text that fits but names no existing day raises out_of_range.
    EXPECT_THROW(darstellung.internalToDisplayDate("2024-7-5", "yyyyMMdd", false), std::runtime_error);
    EXPECT_THROW(darstellung.displayToInternalDate("2", "yyyyMMdd", true), std::runtime_error);
    EXPECT_THROW(darstellung.displayToInternalDate("20240231", "yyyyMMdd", false), std::out_of_range);
    // The same text with day 00 would be accepted as partly known; here that flag is false.
    EXPECT_THROW(darstellung.displayToInternalDate("20240200", "yyyyMMdd", false), std::out_of_range);
    // The year given above is 2023, which has no 29 February.
    EXPECT_THROW(darstellung.displayToInternalDate("0229", "MMdd", false), std::out_of_range);
}

TEST(Darstellung, RangeOverTheTurnOfTheYearFindsItsLeapDay) {
    const Darstellung before = darstellungOf(dates(".", "-", "TMJ"), 2023);
    // The end is read in 2023 + 1 = 2024, a leap year. Without a change of year both ends belong
    // to 2023, and the same text is refused below.
    EXPECT_EQ(before.displayToInternalDateRange("01.12.-29.02.", "MMdd", "/", Jahreswechsel::EndInFollowingYear),
              "1201/0229");
    EXPECT_THROW(before.displayToInternalDateRange("01.12.-29.02.", "MMdd", "/", Jahreswechsel::None),
                 std::out_of_range);
    const Darstellung after = darstellungOf(dates(".", "-", "TMJ"), 2025);
    // Here the start moves back to 2025 - 1 = 2024. The internal text has no separator, so its
    // parts are told apart by the pattern's length, four characters each.
    EXPECT_EQ(after.internalToDisplayDateRange("02290131", "MMdd", "", Jahreswechsel::StartInPrecedingYear),
              "29.02-31.01");
}

}  // namespace
}  // namespace tolvarrules_54_0
