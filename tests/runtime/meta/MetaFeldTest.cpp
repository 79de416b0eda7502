/*
 * Checks what a single field reports and does: lengths, enumeration data, form rows, validation
 * and conversion between internal and display form. Special formats or form rows are written into
 * SyntheticTables before the model is built; the other tests use the default tables. Display
 * settings are an argument of each call and not a state of the field, so the same field can be
 * asked with German settings, with default settings or with none. Tax numbers also need definition
 * data, which FakeDefdaten supplies.
 */
#include <gmock/gmock.h>

#include "runtime/format/display/Darstellung.h"
#include "runtime/format/display/DarstellungsInformation.h"
#include "runtime/messages/DefaultFehlerLookup.h"
#include "runtime/meta/MetaExceptions.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/values/ValidType.h"
#include "tests/runtime/meta/MetaTestSupport.h"
#include "tests/support/FakeDefdaten.h"

namespace tolvarrules_54_0 {
namespace {

using namespace std::string_literals;
using namespace test_support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// These settings fix the expected texts below: TMJ with a dot gives 29.02.2024, the range
// separator is a slash, and flags read "ja" or "nein". With optional zeros, 1.1.2024 is also a
// date.
DarstellungsInformation germanDisplay() {
    DarstellungsInformation settings;
    for (const auto& [key, wert] : TextMap{{"DezimalTrenner", ","},
                                           {"WertWahr", "ja"},
                                           {"WertFalsch", "nein"},
                                           {"KonvertiereEnumerationen", "j"},
                                           {"KonvertiereSteuernummer", "j"},
                                           {"DatumTrenner", "."},
                                           {"DatumBereichTrenner", "/"},
                                           {"DatumReihenfolge", "TMJ"},
                                           {"DatumNullenOptional", "j"}}) {
        settings.setWertForKey(key, wert);
    }
    return settings;
}

// Returns the minimum first and the maximum second. The same parameters go to both queries, so a
// refused parameter already throws at the minimum.
std::pair<int, int> lengths(const IMetaFeld& feld, const MetaParameter& parameter = {}) {
    return {boost::any_cast<std::int32_t>(feld.getWertParams(KEY_MinLaenge, parameter)),
            boost::any_cast<std::int32_t>(feld.getWertParams(KEY_MaxLaenge, parameter))};
}

// Joins both parts with a dot, so a lone "." means that no form row was found.
std::string formRow(const IMetaFeld& feld, const Indices& indices, const std::string& indexFeldWert = {}) {
    return feld.getSachbereich(indices, indexFeldWert) + "." + feld.getKennzahl(indices, indexFeldWert);
}

TEST(MetaFeld, ReportsDeclaredLengthsAndCountsTheCharactersOfEnumerationValues) {
    // The two pairs differ on purpose: the declared 3 and 7 must be reported, not 2 and 9.
    static constexpr FormatDeskriptorString kText{
        .minLaenge = 2, .maxLaenge = 9, .deklarierteMinLaenge = 3, .deklarierteMaxLaenge = 7};
    // The umlauts take two bytes each in UTF-8, so counting bytes would give a maximum of 6 where
    // 3 is expected.
    static constexpr std::string_view kWerte[] = {"ab", "äöü", "x"};
    static constexpr FormatDeskriptorEnumeration kEnumeration{.werte = kWerte};
    SyntheticTables tables;
    tables.feld("Name").format = &kText;
    tables.feld("Art").format = &kEnumeration;
    const SyntheticModel model(tables);
    EXPECT_THAT(lengths(model.feld("Name")), Pair(3, 7));
    EXPECT_THAT(lengths(model.feld("Art")), Pair(1, 3));
    EXPECT_THAT(lengths(model.feld("Land")), Pair(2, 2));
    EXPECT_THAT(lengths(model.feld("Farbe")), Pair(1, 10));
}

TEST(MetaFeld, LengthsOfFlagsAndDatesFollowTheDisplaySettings) {
    const SyntheticModel model;
    const MetaParameter german{germanDisplay()};
    // The lengths are those of the displayed words. Zustimmung counts only "ja", while Verheiratet
    // ranges from "ja" to "nein".
    EXPECT_THAT(lengths(model.feld("Zustimmung"), german), Pair(2, 2));
    EXPECT_THAT(lengths(model.feld("Verheiratet"), german), Pair(2, 4));
    // Because zeros are optional, a date runs from 1.1.2024 with 8 characters to 01.01.2024 with
    // 10.
    EXPECT_THAT(lengths(model.feld("Datum"), german), Pair(8, 10));
    // A range is two dates and one separator: 8 + 1 + 8 = 17 and 10 + 1 + 10 = 21.
    EXPECT_THAT(lengths(model.feld("Zeitraum"), german), Pair(17, 21));
    EXPECT_THAT(lengths(model.feld("Anzahl"), german), Pair(1, 4));
    for (const char* flag : {"Zustimmung", "Verheiratet"}) {
        // Default settings do not turn flags into words, so the length is that of the
        // one-character internal value.
        EXPECT_THAT(lengths(model.feld(flag), {DarstellungsInformation()}), Pair(1, 1)) << flag;
    }

    EXPECT_THAT([&] { lengths(model.feld("Datum"), {1}); },
                failsWith("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation)."));
    EXPECT_THAT(
        [&] {
            // Both values also have the wrong type, yet the message is about the count, so the
            // count is checked first.
            lengths(model.feld("Anzahl"), {1, 2});
        },
        failsWith("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"));
}

TEST(MetaFeld, OnlyAnEnumerationHasCategoriesAndAStandardErrorText) {
    const SyntheticModel model;
    // The outer key is the enumeration value, the inner pair a category with its value.
    EXPECT_THAT(getProperty(model.feld("Art"), KEY_EnumerationCategoryValues).at("B"), ElementsAre(Pair("Satz", "7")));
    EXPECT_EQ(getProperty(model.feld("Art"), KEY_Fehlertext), getFormalErrorText(FormalErrorId::EnumerationWertFalsch));
    // The two keys differ for other formats: the categories are an empty map, while the error text
    // is not set.
    EXPECT_THAT(getProperty(model.feld("Anzahl"), KEY_EnumerationCategoryValues), IsEmpty());
    EXPECT_EQ(findProperty(model.feld("Anzahl"), KEY_Fehlertext), nullptr);
}

TEST(MetaFeld, AFieldWithoutAFormatThrowsWhenTheFormatIsUsed) {
    SyntheticTables tables;
    // The model can still be built without the format, and keys that do not need it, such as the
    // path, keep working. The error appears only on use.
    tables.feld("Name").format = {};
    const SyntheticModel model(tables);
    const IMetaFeld& feld = model.feld("Name");
    EXPECT_EQ(getProperty(feld, KEY_PfadName), "/Akte/Name");
    const auto noFormat = failsWith("Fuer das Feld '/Akte/Name' ist kein Format definiert.");
    EXPECT_THAT([&] { feld.getWert(KEY_Feldtyp); }, noFormat);
    EXPECT_THAT([&] { feld.getWertParams(KEY_Validierung, {"a"s}); }, noFormat);
    EXPECT_THAT([&] { feld.convert("a", nullptr, true, nullptr); }, noFormat);
    EXPECT_THAT([&] { model.view().getFormatDefinition("Name"); }, noFormat);
}

TEST(MetaFeld, FormRowsAreNumberedByTheLevelsThatRepeat) {
    // A row holds its indices, the Sachbereich and the Kennzahl. Its indices leave out the level
    // of Akte, which does not repeat, so {1, 3, 2} finds the row {3, 2}.
    static constexpr FeldFormZeile kRows[] = {{{1, 1}, "11", "10"}, {{3, 2}, "12", "32"}};
    SyntheticTables tables;
    tables.feld("Text").formZeilen = kRows;
    const SyntheticModel model(tables);
    const IMetaFeld& text = model.feld("Text");
    EXPECT_EQ(formRow(text, {1, 1, 1}), "11.10");
    EXPECT_EQ(formRow(text, {1, 3, 2}), "12.32");
    // The first two have no row. The third has a 0 where the level that does not repeat needs a 1,
    // and the last two have too few or too many levels.
    for (const Indices& none : std::vector<Indices>{{1, 2, 1}, {1, 1, 3}, {0, 1, 1}, {1, 1}, {1, 1, 1, 1}}) {
        EXPECT_EQ(formRow(text, none), ".");
    }
    // Text has no index field in this test, so passing a value for one finds nothing, even with
    // indices that match a row.
    EXPECT_EQ(formRow(text, {1, 1, 1}, "A"), ".");
    EXPECT_EQ(formRow(model.feld("Name"), {1, 1}), ".");
}

TEST(MetaFeld, AnIndexFieldSelectsTheFormRowByItsValue) {
    // The first index of a row now stands for the value of Art, with A as 1 and B as 2, in place
    // of the Posten index.
    static constexpr FeldFormZeile kRows[] = {{{1, 1}, "11", "10"}, {{2, 1}, "11", "20"}};
    // Marks the second repeating level, that of the field itself, as counting as 1. That is why
    // {1, 1, 2} with "B" finds the row {2, 1}.
    static constexpr std::int32_t kOwnLevel[] = {2};
    SyntheticTables tables;
    tables.feld("Text").formZeilen = kRows;
    tables.feld("Text").sbKzIndexFeld = "Art";
    tables.feld("Text").sbKzRepetition1 = kOwnLevel;
    // Reversing puts Text before Art, so the index field has to be resolved although it comes
    // later in the table.
    std::ranges::reverse(tables.felder);
    const SyntheticModel model(tables);
    const IMetaFeld& text = model.feld("Text");
    EXPECT_EQ(getProperty(text, KEY_IndexFieldRequired4SbKzQuery), &model.feld("Art"));
    EXPECT_EQ(formRow(text, {1, 3, 1}, "A"), "11.10");
    EXPECT_EQ(formRow(text, {1, 1, 2}, "B"), "11.20");
    // The Posten index no longer selects the row but is still checked: 3 is accepted and 4 is not.
    EXPECT_EQ(formRow(text, {1, 4, 1}, "A"), ".");
    for (const char* wert : {"", "C", "Z"}) {
        EXPECT_EQ(formRow(text, {1, 1, 1}, wert), ".") << wert;
    }
}

TEST(MetaFeld, ChecksASingleValue) {
    const SyntheticModel model;
    const IMetaFeld& art = model.feld("Art");
    EXPECT_TRUE(boost::any_cast<bool>(art.getWertParams(KEY_Validierung, {"B"s})));
    EXPECT_THAT([&] { art.getWertParams(KEY_Validierung, {"Z"s}); },
                failsWith("Der Wert 'Z' ist fuer das Feld '/Akte/Posten/Art' nicht gueltig."));
    EXPECT_THAT([&] { art.getWertParams(KEY_Validierung, {}); },
                failsWith("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung."));
    // A value of the wrong type surfaces as the cast error of Boost, not as a message of the
    // field.
    EXPECT_THROW(art.getWertParams(KEY_Validierung, {1}), boost::bad_any_cast);
}

TEST(MetaFeld, ChecksATaxNumberOnlyWithDefinitionData) {
    const SyntheticModel model;
    const IMetaFeld& feld = model.feld("Steuernummer");
    const FakeDefdaten fake;
    // The pointer has the interface type because boost::any matches the exact type stored, and a
    // pointer to FakeDefdaten would be a different one.
    const IDefdatenSteuernummer* defdaten = &fake;
    // Without definition data even "x" is accepted, and the result is a ValidType. With the data
    // it is a bool, so a caller must cast according to what it passed.
    EXPECT_EQ(boost::any_cast<ValidType>(feld.getWertParams(KEY_Validierung, {"x"s})), ValidType::Satisfied);
    EXPECT_TRUE(boost::any_cast<bool>(feld.getWertParams(KEY_Validierung, {"9181081508155"s, defdaten})));
    // Only the last digit differs from the accepted number.
    EXPECT_THROW(feld.getWertParams(KEY_Validierung, {"9181081508156"s, defdaten}), std::runtime_error);
}

TEST(MetaFeld, ConvertsEveryFormatBothWays) {
    const SyntheticModel model;
    const DarstellungsInformation german = germanDisplay();
    const FakeDefdaten defdaten;
    const std::array<const char*, 3> cases[] = {
        {"Betrag_0", "-12.50", "-12,50"},
        {"Name", "Muster", "Muster"},
        {"Notiz", "zu lang, aber ohne Pruefung", "zu lang, aber ohne Pruefung"},
        {"Datum", "20240229", "29.02.2024"},
        {"Zeitraum", "01.01.2024-31.12.2024", "01.01.2024/31.12.2024"},
        {"Saison", "01.12-31.01", "01.12/31.01"},
        {"Zustimmung", "X", "ja"},
        {"Verheiratet", "2", "nein"},
        {"Steuernummer", "9181081508155", "181/815/08155@91"},
        {"Art", "B", "Bau"},
        {"Farbe", "gelb", "gelb"},
        {"Land", "JP", "Japan"},
    };
    // Each case runs to the display form, back again, and once without settings, which must return
    // the internal value unchanged.
    for (const auto& [name, internal, display] : cases) {
        EXPECT_EQ(model.feld(name).convert(internal, &german, true, &defdaten), display);
        EXPECT_EQ(model.feld(name).convert(display, &german, false, &defdaten), internal);
        EXPECT_EQ(model.feld(name).convert(internal, nullptr, true, &defdaten), internal);
    }
}

TEST(MetaFeld, RefusesToConvertAValueThatIsInvalidInItsOwnForm) {
    const SyntheticModel model;
    const DarstellungsInformation german = germanDisplay();
    // The flag tells which form the value claims to have. "12.50" is internal and fails as display
    // text, "12,50" the other way round, and 31 February fails in both.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Betrag_0", "12.50", false}, {"Betrag_0", "12,50", true}, {"Datum", "31.02.2024", false},
        {"Datum", "gestern", false},  {"Datum", "20240231", true}, {"Zeitraum", "1.1.2024/31.2.2024", false},
    };
    for (const auto& [name, wert, toDisplay] : cases) {
        EXPECT_THROW(model.feld(name).convert(wert, &german, toDisplay, nullptr), FormalUngueltigException) << wert;
    }
    EXPECT_THAT(
        [&] { model.feld("Code").convert("abc", nullptr, true, nullptr); },
        failsWith<FormalUngueltigException>("Der Wert 'abc' ist mit der gegebenen Darstellungsinformation formal "
                                            "ungueltig: abc ist kein Code."));
}

TEST(MetaFeld, RefusesAnInvalidValueEvenWhenItsFormatHasNoErrorText) {
    // Only the pattern is set, so the refusal must not depend on an error text being there.
    static constexpr FormatDeskriptorString kDigits{.muster = "[0-9]+"};
    SyntheticTables tables;
    tables.feld("Code").format = &kDigits;
    EXPECT_THROW(SyntheticModel(tables).feld("Code").convert("abc", nullptr, true, nullptr), FormalUngueltigException);
}

}  // namespace
}  // namespace tolvarrules_54_0
