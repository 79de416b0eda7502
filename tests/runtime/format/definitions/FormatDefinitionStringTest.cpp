/*
 * Exercises one format class built from four kinds of descriptor: text, closed enumeration, open
 * enumeration and enumeration read from a table. The kind decides which checks apply, how values
 * are ordered and which properties exist. Display texts of an enumeration come into play once a
 * setting asks for them; until then the internal values are checked and shown. The table kind also
 * needs an ITableCache, which must hold the table that its descriptor names.
 */
#include <array>
#include <ctime>

#include <gmock/gmock.h>

#include "runtime/format/definitions/FormatDefinitionString.h"
#include "tests/runtime/format/FormatFixture.h"
#include "tests/support/CompressedTable.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::CompressedTable;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

using FormatDefinitionStringTest = FormatFixture;

// "12" stands at positions 0 and 3 with different texts and columns. The tests rely on it: the
// display text comes from the first position, the columns from the last.
constexpr std::string_view kPeriods[] = {"12", "05", "41", "12"};
constexpr std::string_view kPeriodNames[] = {"Dezember", "Mai", "I. Quartal", "Jahresende"};
constexpr std::string_view kColumns[] = {"Art", "Monate"};
// Laid out row by row, two cells for each value: "41" at position 2 owns cells 4 and 5, "Q" and
// "3".
constexpr std::string_view kColumnTexts[] = {"M", "1", "M", "1", "Q", "3", "J", "12"};

constexpr FormatDeskriptorEnumeration kPeriod{
    .werte = kPeriods, .oberflaechenwerte = kPeriodNames, .spaltennamen = kColumns, .spaltenwerte = kColumnTexts};

constexpr std::string_view kCategories[] = {"Kontinent"};
// Names the key column alone; display texts are found under "Land_Display" and further columns
// under the prefix "Land.", as in "Land.Vorwahl".
constexpr FormatDeskriptorTabellenEnumeration kCountry{
    .fehlertext = "Kein Land.", .tabellenname = "T", .schluesselSpalte = "Land", .kategorieSpalten = kCategories};

// The table has to be called "T", the name under which kCountry looks it up.
ITableCache cacheOf(std::string_view text) {
    return ITableCache(std::array{CompressedTable("T", text).deskriptor()});
}

TEST_F(FormatDefinitionStringTest, LengthsCountCharactersAndALineBreakOnce) {
    const FormatDefinitionString format(
        FormatDeskriptorString{.minLaenge = 2, .maxLaenge = 3, .zeilenumbruchErlaubt = true});
    EXPECT_EQ(error(format, "äöü"), "");
    // Four bytes, but "\r\n" counts once, so the value just fits the maximum of 3.
    EXPECT_EQ(error(format, "a\r\nb"), "");
    EXPECT_EQ(error(format, "ä"), "stringZuKurz: Das Feld '$F$' muss mindestens 2 Zeichen enthalten.");
    EXPECT_EQ(error(format, "abcd"), "stringZuLang: Das Feld '$F$' darf maximal 3 Zeichen enthalten.");
    EXPECT_EQ(error(FormatDefinitionString(FormatDeskriptorString{}), std::string(500, 'a')), "");
}

TEST_F(FormatDefinitionStringTest, LineBreaksAreCheckedBeforeThePatternAndThePatternBeforeTheLength) {
    const FormatDefinitionString format(
        FormatDeskriptorString{.maxLaenge = 2, .muster = "[0-9]+", .fehlertext = "'$Feld.Wert$' in $Feld$"});
    EXPECT_EQ(error(format, "12"), "");
    // Breaks all three rules at once, and the line break is the one reported.
    EXPECT_EQ(error(format, "12a\r"), "stringMitNewline: Das Feld '$F$' darf keine Zeilenumbrüche enthalten.");
    EXPECT_EQ(errorKey(format, "1\n"), "stringMitNewline");
    // Breaks pattern and length; the pattern wins and brings the descriptor's own text, with the
    // value filled in.
    EXPECT_EQ(error(format, "12a"), "stringFalschesMuster: '12a' in $F$");
    EXPECT_EQ(errorKey(format, "123"), "stringZuLang");
}

TEST_F(FormatDefinitionStringTest, AFaultyPatternThrowsOnEveryCheckButNotBefore) {
    // Building the format accepts the unbalanced parenthesis; the error appears when a value is
    // checked.
    const FormatDefinitionString format(FormatDeskriptorString{.muster = "("});
    EXPECT_THROW(error(format, "a"), std::runtime_error);
    // The second call makes sure that a failed first attempt does not leave a pattern behind that
    // lets values pass.
    EXPECT_THROW(error(format, "a"), std::runtime_error);
}

TEST_F(FormatDefinitionStringTest, BacktrackingIsBoundedWithoutLosingValidValues) {
    // Five groups of up to 85 arbitrary characters can share out a run of stars in a vast number
    // of ways, so a plain backtracking search could take extremely long on a value that does not
    // match.
    const FormatDefinitionString format(
        FormatDeskriptorString{.minLaenge = 5,
                               .maxLaenge = 95,
                               .muster = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))"});
    // Each value is 5 + 90 = 95 characters long, the maximum. With 5 stars the last group must
    // take all 85 letters; with 90 stars the groups share 85 of them.
    for (std::size_t stars = 5; stars <= 90; ++stars) {
        EXPECT_EQ(error(format, "12345" + std::string(stars, '*') + std::string(90 - stars, 'a')), "") << stars;
    }

    const std::clock_t start = std::clock();
    // The pattern covers at most 5 + 5 * 86 = 435 characters, so 505 cannot match. The value is
    // also too long, but the pattern is still reported first.
    EXPECT_EQ(errorKey(format, "12345" + std::string(500, '*')), "stringFalschesMuster");
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 4);
}

TEST_F(FormatDefinitionStringTest, AnEnumerationTakesItsValuesOrOnRequestTheirDisplayTexts) {
    const FormatDefinitionString format(kPeriod);
    EXPECT_EQ(error(format, "05"), "");
    EXPECT_EQ(error(format, "Mai"), "stringFalschesMuster: Das Feld '$F$' enthält einen ungültigen Wert.");
    EXPECT_EQ(toDisplay(format, "05"), "05");

    settings.setWertForKey(kKonvertiereEnumerationen, "j");
    EXPECT_EQ(error(format, "Mai"), "");
    EXPECT_EQ(errorKey(format, "05"), "stringFalschesMuster");
    // "12" has two texts and the first is shown, so "Jahresende" turns into "12" and would come
    // back as "Dezember".
    EXPECT_EQ(toDisplay(format, "12"), "Dezember");
    EXPECT_EQ(toInternal(format, "Jahresende"), "12");
    // An unknown text is handed on unchanged, which leaves it to validation to refuse it.
    EXPECT_EQ(toInternal(format, "Juni"), "Juni");
    // Without display texts the internal values stay valid even though the setting is on.
    EXPECT_EQ(error(FormatDefinitionString(FormatDeskriptorEnumeration{.werte = kPeriods}), "05"), "");
}

TEST_F(FormatDefinitionStringTest, AClosedEnumerationOrdersByPosition) {
    const FormatDefinitionString format(kPeriod);
    // Position counts, not text: "12" is at 0 and "05" at 1.
    EXPECT_EQ(format.compare("12", "05"), -1);
    // Values outside the list follow all listed ones and tie with each other.
    EXPECT_EQ(format.compare("00", "41"), 1);
    EXPECT_EQ(format.compare("00", "99"), 0);
}

TEST_F(FormatDefinitionStringTest, AnOpenEnumerationIsCheckedAndOrderedLikeAText) {
    const FormatDefinitionString format(FormatDeskriptorOffeneEnumeration{.maxLaenge = 3, .werte = kPeriods});
    EXPECT_EQ(error(format, "abc"), "");
    EXPECT_EQ(errorKey(format, "abcd"), "stringZuLang");
    EXPECT_EQ(format.compare("12", "05"), 1);
    EXPECT_EQ(format.compare("abc", "ABC"), 0);
    EXPECT_EQ(format.compare("ab", "ABC"), -1);
    // Letters compare as capitals: "A" comes before "_" in ASCII, whereas "a" would come after it.
    EXPECT_EQ(format.compare("a", "_"), -1);
    // Comparing unsigned bytes would put "ä" behind "a"; here it comes first.
    EXPECT_EQ(format.compare("ä", "a"), -1);
}

TEST_F(FormatDefinitionStringTest, TheColumnsOfARepeatedValueAreThoseOfItsLastRow) {
    const FormatDefinitionString format(kPeriod);
    EXPECT_EQ(format.getSpaltenwert("41", "Monate"), "3");
    EXPECT_EQ(format.getSpaltenwert("12", "Art"), "J");
    // An unknown column or value gives an empty text, not an exception.
    EXPECT_EQ(format.getSpaltenwert("41", "Tage"), "");
    EXPECT_EQ(format.getSpaltenwert("42", "Art"), "");
    EXPECT_EQ(getProperty(format, KEY_EnumerationCategoryValues).at("05"), (TextMap{{"Art", "M"}, {"Monate", "1"}}));

    FormatDeskriptorEnumeration incomplete = kPeriod;
    // Four values with two columns need 8 cells, so with 7 the last row is incomplete and building
    // the format throws.
    incomplete.spaltenwerte = incomplete.spaltenwerte.first(7);
    EXPECT_THROW(FormatDefinitionString{incomplete}, std::out_of_range);
}

TEST_F(FormatDefinitionStringTest, EachKindHoldsOnlyItsOwnProperties) {
    const FormatDefinitionString text(FormatDeskriptorString{.maxLaenge = 45});
    EXPECT_EQ(getProperty(text, KEY_MinLaenge), 1);
    EXPECT_EQ(getProperty(text, KEY_MaxLaenge), 45);
    EXPECT_FALSE(findProperty(text, KEY_Fehlertext));
    EXPECT_FALSE(findProperty(text, KEY_EnumerationWerte));

    const FormatDefinitionString plain(FormatDeskriptorEnumeration{.werte = kPeriods});
    // Present but empty, unlike in the text format above, where the property is missing
    // altogether.
    EXPECT_EQ(getProperty(plain, KEY_Fehlertext), "");
    EXPECT_THAT(getProperty(plain, KEY_EnumerationWerte), ElementsAre("12", "05", "41", "12"));
    EXPECT_THAT(getProperty(plain, KEY_EnumerationOberflaechenwerte), IsEmpty());
    EXPECT_FALSE(findProperty(plain, KEY_SValue));

    const FormatDefinitionString preset(FormatDeskriptorEnumeration{.werte = kPeriods, .sValue = "05"});
    EXPECT_EQ(getProperty(preset, KEY_SValue), "05");
}

TEST_F(FormatDefinitionStringTest, ATableSuppliesValuesDisplayTextsColumnsAndCategories) {
    const ITableCache cache = cacheOf(
        "Land;Land_Display;Land.Vorwahl;Kontinent\n"
        "TR;Türkei;90;Europa\n"
        "DE;Deutschland;49;Europa\n"
        "TR;Türkei;91;Asien\n");
    const FormatDefinitionString format(kCountry, cache);
    // The repeated "TR" is listed once, at its first position; a fixed enumeration keeps its
    // repeats.
    EXPECT_THAT(getProperty(format, KEY_EnumerationWerte), ElementsAre("TR", "DE"));
    EXPECT_THAT(getProperty(format, KEY_EnumerationOberflaechenwerte), ElementsAre("Türkei", "Deutschland"));
    EXPECT_EQ(error(format, "DE"), "");
    EXPECT_EQ(error(format, "FR"), "stringFalschesMuster: Kein Land.");
    // For a table the first row of a repeated value supplies the columns, so it is 90 and not 91.
    EXPECT_EQ(format.getSpaltenwert("TR", "Vorwahl"), "90");
    // Kontinent lacks the "Land." prefix and serves as a category, not as a column of the value.
    EXPECT_EQ(format.getSpaltenwert("TR", "Kontinent"), "");
    EXPECT_EQ(format.getSpaltenwert("FR", "Vorwahl"), "");
    // Every row counts for categories, so "TR" belongs to both continents. The result is sorted
    // and does not follow the table.
    EXPECT_THAT(format.getValuesForCategory({"Europa"}), ElementsAre("DE", "TR"));
    EXPECT_THAT(format.getValuesForCategory({"Asien"}), ElementsAre("TR"));
    // The list holds one entry for each category column, so two entries match nothing here.
    EXPECT_THAT(format.getValuesForCategory({"Europa", "Asien"}), IsEmpty());

    settings.setWertForKey(kKonvertiereEnumerationen, "j");
    EXPECT_EQ(toDisplay(format, "DE"), "Deutschland");
}

TEST_F(FormatDefinitionStringTest, ATableThatDoesNotFitIsRefused) {
    // A column name that stands twice makes that column twice as long as the others.
    const auto building = [](std::string_view text) {
        // Captures the view by value because the lambda runs after building has returned; the
        // literals behind it live on.
        return [text] { FormatDefinitionString(kCountry, cacheOf(text)); };
    };
    EXPECT_THAT(building("Kontinent\na"), ThrowsMessage<std::out_of_range>("invalid map<K, T> key"));
    EXPECT_THAT(building("Land\na"), ThrowsMessage<std::out_of_range>("invalid map<K, T> key"));
    // Land receives two values, "a" and "b", from the one row, while Kontinent has just "c" and so
    // none for the second.
    EXPECT_THAT(building("Land;Land;Kontinent\na;b;c"), ThrowsMessage<std::out_of_range>("invalid vector subscript"));
    EXPECT_THAT(building("Land;Land;Land.X;Kontinent;Kontinent\na;b;c;d;e"),
                ThrowsMessage<std::out_of_range>("invalid vector subscript"));
    // Kontinent is missing too, but the differing lengths of keys and display texts are noticed
    // first.
    EXPECT_THAT(building("Land;Land;Land_Display\na;b;c"),
                ThrowsMessage<std::invalid_argument>("Inconsistent table for columns Land and Land_Display"));
}

}  // namespace
}  // namespace tolvarrules_54_0
