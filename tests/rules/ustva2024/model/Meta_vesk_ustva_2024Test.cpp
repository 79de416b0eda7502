/*
 * Tests the model of the data kind from its lists down to reading and writing a payload. The
 * accessors meta and view lead to the same instance, once as the model itself and once through its
 * validation interface. Contents flattens the tree of containers into one list of fields, and the
 * tests on ids, types and form lines run over that list. The remaining tests look fields up by id
 * and try their formats, their display, the legal letters and a round trip through XML.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "rules/ustva2024/model/Meta_vesk_ustva_2024.h"
#include "runtime/format/IFormatDefinition.h"
#include "runtime/interfaces/data/IXMLWriter.h"
#include "runtime/validation/LegalCharTester.h"
#include "tests/support/FormalError2024.h"
#include "tests/support/ReadTarget.h"

namespace vesk_ustva_2024 {
namespace {

using namespace tolvarrules_54_0;
using test_support::findFormalError;
using testing::ElementsAre;
using testing::Pair;

const Meta_vesk_ustva_2024& meta() {
    return Meta_vesk_ustva_2024::getInstance();
}

const IMetaDataValidierung& view() {
    return meta().getMetaDataValidierung();
}

/// Everything that the model's lists reach.
struct Contents {
    Contents() { add(getProperty(meta(), KEY_ContainerListe)); }

    // Walks the tree depth first: a container is counted and its own fields are appended before
    // its nested containers are entered. Nothing remembers visited containers, so one that two
    // lists reach would count twice and change the totals below.
    void add(const ContainerListe& list) {
        for (const IMetaContainer* container : list) {
            ++containers;
            std::ranges::copy(getProperty(*container, KEY_FelderListe), std::back_inserter(felder));
            add(getProperty(*container, KEY_ContainerListe));
        }
    }

    int containers = 0;
    FelderListe felder;
};

TEST(Meta2024, DescribesTheDataKind) {
    EXPECT_EQ(meta().getName(), "vesk_UStVA_2024_54.0.1");
    EXPECT_EQ(getProperty(meta(), KEY_VZ), "2024");
    EXPECT_EQ(getProperty(meta(), KEY_Dezimaltrenner), '.');
    EXPECT_FALSE(getProperty(meta(), KEY_IndexFields));
    EXPECT_EQ(Contents().containers, 10);
    EXPECT_EQ(Contents().felder.size(), 118U);
}

TEST(Meta2024, NumbersTheIdsOfARepeatedElementNameInTheOrderOfThePaths) {
    // Both maps sort by key, so the inner one yields the fields of one name in the order of their
    // paths. The numbering below depends on that, and an unordered map would break it.
    std::map<std::string, std::map<std::string, const IMetaFeld*>> byNameAndPath;
    for (const IMetaFeld* feld : Contents().felder) {
        byNameAndPath[feld->getName()][getProperty(*feld, KEY_PfadName)] = feld;
    }
    for (const auto& [name, byPath] : byNameAndPath) {
        int number = 0;
        for (const auto& [path, feld] : byPath) {
            // A name with a single path is its own id. With several paths the ids are name_0,
            // name_1 and so on, and the path itself must lead to the same field.
            const std::string id = byPath.size() == 1 ? name : name + "_" + std::to_string(number++);
            EXPECT_EQ(findMetaFeld(meta(), id), feld) << id;
            EXPECT_EQ(findMetaFeld(meta(), path), feld) << path;
        }
    }
    // The bare name of a repeated element is no id, so the lookup answers null.
    EXPECT_EQ(findMetaFeld(meta(), "Kz09"), nullptr);
    EXPECT_EQ(view().getValidierung("Name_2"), 26);
    EXPECT_EQ(view().getValidierung("Transferaufgabe"), 117);
}

TEST(Meta2024, KnowsEachFieldsTypeAndPlaceOnTheForm) {
    std::map<std::string, int> types;
    std::map<std::string, int> insertedLetters;
    for (const IMetaFeld* feld : Contents().felder) {
        const std::string& name = feld->getName();
        const Indices& indices = getProperty(*feld, KEY_MaxIndices);
        // Kz23_Begruendung starts like a numbered field but carries no number. Without the
        // exception, stoi would read 23 from it and expect that.
        const bool hasKennzahl = name.starts_with("Kz") && name != "Kz23_Begruendung";
        // Going through an integer drops leading zeros, so Kz09 is expected to answer "9".
        EXPECT_EQ(feld->getKennzahl(indices, ""), hasKennzahl ? std::to_string(std::stoi(name.substr(2))) : "");
        EXPECT_EQ(feld->getSachbereich(indices, ""), hasKennzahl ? "11" : "") << name;
        // The form line follows a different rule from the number: Kz23_Begruendung has one, and
        // Kz09 has none.
        EXPECT_EQ(!getProperty(*feld, KEY_VordruckZeilennummer).empty(), name.starts_with("Kz") && name != "Kz09");
        // Four characters are enough to group the variants of a type, and a shorter name such as
        // "Ja" is kept whole.
        ++types[getProperty(*feld, KEY_Feldtyp).substr(0, 4)];
        ++insertedLetters[getProperty(*feld, KEY_EingefuegtKennzeichen)];
    }
    // ElementsAre compares in order, which works because the map is sorted. The counts here and in
    // the next check both add up to the 118 fields.
    EXPECT_THAT(types, ElementsAre(Pair("Datu", 4), Pair("Enum", 1), Pair("Geld", 45), Pair("Ja", 10), Pair("Steu", 3),
                                   Pair("Stri", 55)));
    EXPECT_THAT(insertedLetters, ElementsAre(Pair("", 103), Pair("E", 12), Pair("J", 1), Pair("S", 2)));
    EXPECT_EQ(getProperty(*findMetaFeld(meta(), "Kz81"), KEY_VordruckZeilennummer), "12");
}

TEST(Meta2024, ChecksValuesAgainstTheFormatOfTheirField) {
    // An empty errorKey marks a valid value. Many rows sit on both sides of a limit: Kz21 takes 13
    // digits but not 14, and Kz83 takes 11 digits before the point and exactly two after it.
    // Kz09_2 takes five digits followed by five or seven parts between asterisks, but not four,
    // and a part may be empty. There, 435 characters give the length error and 436 the pattern
    // error.
    const struct {
        std::string feld;
        std::string wert;
        std::string errorKey;
    } cases[] = {
        {"Kz21", "-9999999999999", ""},
        {"Kz21", "0", ""},
        {"Kz21", "10000000000000", "zahlZuvieleVorkommastellen"},
        {"Kz21", "1.00", "zahlHatDezimalTrenner"},
        {"Kz21", "01", "zahlHatFuehrendeNullen"},
        {"Kz50", "9999999999999", ""},
        {"Kz50", "-1", "zahlMitVorzeichen"},
        {"Kz83", "-99999999999.99", ""},
        {"Kz83", "100000000000.00", "zahlZuvieleVorkommastellen"},
        {"Kz83", "1.5", "zahlFalscheAnzahlNachkommastellen"},
        {"Kz37", "0.00", ""},
        {"Kz37", "-1.00", "zahlMitVorzeichen"},
        {"PLZ_0", "SW1A 1AA", ""},
        {"PLZ_0", "1234567890123", "stringZuLang"},
        {"PLZ_1", "01067", ""},
        {"PLZ_2", "1067", "stringZuKurz"},
        {"Hausnummer_0", "12a", "stringFalschesMuster"},
        {"Name_0", "a\nb", "stringMitNewline"},
        {"Kz09_2", "12345", ""},
        {"Kz09_2", "12345*a*b**d*e", ""},
        {"Kz09_2", "12345*a*b*c*d*e*f*g", ""},
        {"Kz09_2", "12345*****" + std::string(85, 'a'), ""},
        {"Kz09_2", "12345*****" + std::string(86, 'a'), "stringFalschesMuster"},
        {"Kz09_2", "12345" + std::string(430, '*'), "stringZuLang"},
        {"Kz09_2", "12345" + std::string(431, '*'), "stringFalschesMuster"},
        {"Kz09_2", "12345*a*b*c*d", "stringFalschesMuster"},
        {"Kz10_1", "1", ""},
        {"Kz10_1", "0", "feldJaFalsch"},
        {"Erstellungsdatum", "20240229", ""},
        {"Erstellungsdatum", "20230229", "datumFormatFalsch"},
        {"Jahr_2", "2024", ""},
        {"Jahr_2", "1899", "datumFalsch"},
        {"Zeitraum", "44", ""},
        {"Steuernummer_2", "9181081508155", ""},
        {"Steuernummer_2", "9181081508156", "ungueltigeSteuernummer"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(findFormalError(entry.feld, entry.wert).first, entry.errorKey) << entry.feld << " " << entry.wert;
    }
    // The second half of the result is the message text, in which the placeholder for the field
    // name is still unfilled.
    EXPECT_EQ(findFormalError("PLZ_1", "1234x").second, "Das Feld '$F$' darf nur Ziffern enthalten.");
    EXPECT_THAT(findFormalError("Zeitraum", "13").second,
                testing::StartsWith("Die im Feld '$F$' getätigte Eingabe ist"));
}

TEST(Meta2024, DisplaysThePeriodByName) {
    DarstellungsInformation settings;
    // This setting asks for the names of enumeration values, so the code 03 comes out as a month
    // and 41 as a quarter.
    settings.setWertForKey(kKonvertiereEnumerationen, "j");
    // The lookup answers null for an unknown id, so the dereference relies on the model having
    // this one.
    const IMetaFeld& zeitraum = *findMetaFeld(meta(), "Zeitraum");
    EXPECT_EQ(zeitraum.convert("03", &settings, true, nullptr), "März");
    EXPECT_EQ(zeitraum.convert("41", &settings, true, nullptr), "I. Kalendervierteljahr");
}

TEST(Meta2024, AllowsWesternEuropeanLettersAndTheEuroSign) {
    const LegalCharTester tester(view().getLegalCharRanges(), view().isLegalCharCheckDeactivated());
    EXPECT_TRUE(tester.isLegal("Größe § 5 € Œuvre Žižek\r\n"));
    // Carriage return and line feed pass above, but a tab does not, and neither does a no-break
    // space.
    for (const char* text : {"\t", "\u00A0", "©", "½", "ł"}) {
        EXPECT_FALSE(tester.isLegal(text)) << text;
    }
}

TEST(Meta2024, ReadsAPayloadAndWritesItBack) {
    const std::string payload =
        R"(<Anmeldungssteuern xmlns="urn:vesk:ustva:2024" version="2024"><Erstellungsdatum>20240705</Erstellungsdatum>)"
        "<DatenLieferant><Name>Müller &amp; Co</Name><PLZ>80331</PLZ></DatenLieferant>"
        "<Steuerfall><Umsatzsteuervoranmeldung><Jahr>2024</Jahr><Zeitraum>06</Zeitraum><Kz93>1</Kz93><Kz90>2</Kz90>"
        "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern>";
    test_support::ReadTarget target;

    target.read(payload, *getProperty(meta(), KEY_XMLReader));

    EXPECT_EQ(target.art, "UStVA");
    EXPECT_THAT(target.fehler, testing::IsEmpty());
    // The comparison is by character, so the ampersand must be escaped again and the order of the
    // elements kept. Kz93 stands before Kz90 here, which a writer sorting by number would turn
    // round.
    EXPECT_EQ(getProperty(meta(), KEY_XMLWriter)->write(target.daten, {}, nullptr, {}), payload);
}

}  // namespace
}  // namespace vesk_ustva_2024
