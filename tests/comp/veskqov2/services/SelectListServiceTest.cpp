#include <gmock/gmock.h>

#include "comp/veskqov2/services/SelectListService.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ScriptedValidator.h"
#include "tests/support/SyntheticModel.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace testing;
using namespace util;
using test_support::SyntheticModel;
using test_support::SyntheticTables;

constexpr std::string_view kOddValues[] = {"a<b", ""};
constexpr rt::FormatDeskriptorOffeneEnumeration kOdd{.maxLaenge = 10, .werte = kOddValues};
constexpr rt::FormatDeskriptorOffeneEnumeration kNoValues{.maxLaenge = 10};

/// An entity whose values the test sets; all others are unset.
template <typename Interface>
struct LooseEntity : Interface {
    std::map<std::string_view, boost::any> werte;
    boost::any unset;
    rt::SchluesselMenge schluessel;
    std::string text;

    const rt::SchluesselMenge& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return text; }
    const boost::any& getWert(std::string_view key) const override {
        return werte.contains(key) ? werte.at(key) : unset;
    }
    boost::any getWertParams(std::string_view key, const rt::MetaParameter& /*parameter*/) const override {
        return getWert(key);
    }
};

struct LooseFeld : LooseEntity<rt::IMetaFeld> {
    const std::string& getKennzahl(const rt::Indices& /*indices*/, const std::string& /*wert*/) const override {
        return text;
    }
    const std::string& getSachbereich(const rt::Indices& /*indices*/, const std::string& /*wert*/) const override {
        return text;
    }
    std::string convert(const std::string& wert, const rt::DarstellungsInformation* /*darstellung*/, bool /*toDisplay*/,
                        const rt::IDefdatenSteuernummer* /*defdaten*/) const override {
        return wert;
    }
};

class SelectList : public Test {
protected:
    int ask(const rt::IMetaDatenartVZApp& model, const std::string& feld) {
        return SelectListService(test_support::ScriptedValidator(model), nullptr).getSelectList(feld, xml);
    }

    test_support::FakeHost host;
    std::string xml;
};

TEST_F(SelectList, ListsAllOpenEnumerationsByPath) {
    SyntheticTables tables;
    tables.feld("Menge").format = &kOdd;
    tables.feld("Name").format = &kNoValues;
    EXPECT_EQ(ask(SyntheticModel(tables).datenart(), ""), VESK_OK);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<VeskGetAuswahlListen xmlns=\"urn:vesk:auswahllisten:1\">\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>/Akte/Farbe</Feldkennung>\r\n"
              "\t\t<ListenElement>rot</ListenElement>\r\n"
              "\t\t<ListenElement>blau</ListenElement>\r\n"
              "\t</AuswahlListe>\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>/Akte/Name</Feldkennung>\r\n"
              "\t</AuswahlListe>\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>/Akte/Posten/Teil/Menge</Feldkennung>\r\n"
              "\t\t<ListenElement>a&lt;b</ListenElement>\r\n"
              "\t\t<ListenElement/>\r\n"
              "\t</AuswahlListe>\r\n"
              "</VeskGetAuswahlListen>");
}

TEST_F(SelectList, WhereNamesAreTheKeysTheFirstFieldOfANameWins) {
    SyntheticTables tables;
    tables.datenart.w29dv = false;
    tables.feld("Betrag_0").format = &kOdd;
    tables.feld("Betrag_1").format = &kNoValues;
    EXPECT_EQ(ask(SyntheticModel(tables).datenart(), ""), VESK_OK);
    EXPECT_THAT(xml, HasSubstr("<Feldkennung>Betrag</Feldkennung>\r\n\t\t<ListenElement>a&lt;b<"));
}

TEST_F(SelectList, OneFieldIsListedUnderTheTextThatNamedIt) {
    SyntheticTables tables;
    tables.feld("Menge").format = &kOdd;
    xml = "vorher";
    EXPECT_EQ(ask(SyntheticModel(tables).datenart(), "Farbe"), VESK_OK);
    EXPECT_THAT(xml, AllOf(StartsWith("vorher<?xml"), HasSubstr("<Feldkennung>Farbe<"), Not(HasSubstr("Menge"))));
}

TEST_F(SelectList, OtherFieldsHaveNoData) {
    const SyntheticModel model;
    EXPECT_EQ(ask(model.datenart(), "/Akte/Fehlt"), VESK_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_THAT(host.logger.at(1), ElementsAre("Keine Informationen zu Feld /Akte/Fehlt gefunden."));
    EXPECT_EQ(ask(model.datenart(), "/Akte/Posten/Art"), VESK_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_THAT(host.logger.at(2),
                Contains("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.").Times(1));
    EXPECT_EQ(xml, "");

    xml = "vorher";
    EXPECT_EQ(ask(model.datenart(), "/Akte/Posten/Art"), VESK_OK);
}

TEST_F(SelectList, ABrokenFieldEndsTheSearchButTheListsBeforeItAreWritten) {
    const SyntheticModel sound;
    LooseFeld broken;
    LooseEntity<rt::IMetaContainer> container;
    container.werte = {{"FelderListe", rt::FelderListe{&sound.feld("Farbe"), &broken}},
                       {"ContainerListe", rt::ContainerListe{}}};
    LooseEntity<rt::IMetaDatenartVZApp> model;
    model.werte = {{"ContainerListe", rt::ContainerListe{nullptr, &container}}};
    const auto listsFarbe = AllOf(HasSubstr("<Feldkennung>Farbe<"), EndsWith("</VeskGetAuswahlListen>"));

    EXPECT_EQ(ask(model, ""), VESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.logger.at(4), ElementsAre("Keine Informationen zu Feld Feldkennung gefunden."));
    EXPECT_THAT(xml, listsFarbe);

    xml.clear();
    broken.werte = {{"Name", std::string("Leer")}, {"Feldtyp", std::string("NichtAbgeschlosseneEnumeration")}};
    EXPECT_THROW(ask(model, ""), boost::bad_any_cast);
    EXPECT_THAT(xml, listsFarbe);

    broken.werte["Feldtyp"] = 7;
    EXPECT_THROW(ask(model, ""), boost::bad_any_cast);
}

}  // namespace
}  // namespace vesk::qov2
