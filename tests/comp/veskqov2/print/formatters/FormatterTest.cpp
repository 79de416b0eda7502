#include <string>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/formatters/FormatterRegistry.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintState.h"

namespace vesk::print2::businesslogic::formatter {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// (print text, Kennzahl text)
using Texts = std::pair<std::string, std::string>;

class FormatterTest : public testing::Test {
protected:
    FormatterTest() { daten.defdaten = &host.defdaten; }

    Texts format(const DataField::Content& content) {
        const DataField field(content);
        const FieldContext context{field, state, "2024", printDaten};
        const Formatter& formatter = FormatterRegistry::instance().getFormatter(content.feldformat);

        const bool hadLogger = std::exchange(host.hasLogger, false);
        const std::string printTextAlone = formatter.format(context, nullptr);
        host.hasLogger = hadLogger;

        std::string kennzahlText = "untouched";
        EXPECT_EQ(formatter.format(context, &kennzahlText), printTextAlone);
        return {printTextAlone, kennzahlText};
    }

    Texts format(const std::string& feldformat, const std::string& wert) {
        return format({.kennung = "/A/B", .wert = wert, .feldformat = feldformat});
    }

    Texts formatPredefined(const std::string& type, const std::string& wert) {
        return format({.kennung = "/A/B", .wert = wert, .feldformat = type, .vordefinierterTyp = type});
    }

    void defineWordings() {
        state.globals->setStringVariable("k_true_drucktext", "${wert} (= Ja)");
        state.globals->setStringVariable("k_false_drucktext", "${wert} (= Nein)");
        state.globals->setStringVariable("k_true_kennzahltext", "+${wert}");
        state.globals->setStringVariable("k_false_kennzahltext", "-${wert}");
    }

    test_support::FakeHost host;
    test_support::FakePrintState state;
    test_support::FakePrintDaten daten{host.request.parameters, host.request.addBlock("1")};
    const iface::IPrintDaten* printDaten = &daten;
};

TEST_F(FormatterTest, TextsAndPlainIdentifiersStayAsTheyAre) {
    for (const char* name :
         {"String", "NichtAbgeschlosseneEnumeration", "Bundessteuernummer", "WirtschaftsIdentifikationsnummer", "IDNr",
          "IBAN", "BIC", "Bundesfinanzamtsnummer", "Länderkürzel", "Laenderkuerzel", "UStIdNr"}) {
        EXPECT_EQ(formatPredefined(name, "DE 1234.5"), Texts("DE 1234.5", "DE 1234.5")) << name;
    }
    EXPECT_THAT(host.logger.lines, IsEmpty());
}

TEST_F(FormatterTest, UnknownFormatIsLoggedAndPrintsTheValue) {
    EXPECT_EQ(format("zahl", "1234"), Texts("1234", "1234"));
    EXPECT_THAT(host.logger.at(4),
                ElementsAre("Unbekanntes Feldformat: zahl. Es wird das Feldformat 'String' verwendet."));
}

TEST_F(FormatterTest, NumbersGetCommaCentsAndThousands) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {2, "1500.00", "1.500,00"},
        {2, "-123456.78", "-123.456,78"},
        {2, "1234567.5", "1.234.567,5"},
        {2, "1234567", "12.345,67"},
        {2, "45", "0,45"},
        {2, "5", "0,05"},
        {2, "", "0,00"},
        {2, "-5", "-0,05"},
        {2, "+45", "+0,45"},
        {2, "-100", "-1,00"},
        {2, ".5", ",5"},
        {0, "1234567", "1.234.567"},
        {-1, "-100", "-100"},
    };
    for (const char* name : {"Zahl", "GeldBetragMitCent", "GeldBetragOhneCent"}) {
        for (const auto& [places, wert, text] : cases) {
            EXPECT_EQ(format({.wert = wert, .feldformat = name, .nachkommastellen = places}), Texts(text, text));
        }
    }
}

TEST_F(FormatterTest, AreasYearsAndDatesFollowTheirPattern) {
    const std::tuple<const char*, const char*, const char*, Texts> cases[] = {
        {"Zahl", "ha/a/m", "7", {"0/00/07", "0/00/07"}},
        {"Zahl", "ha/a/m", "1234567", {"123/45/67", "123/45/67"}},
        {"Zahl", "JJJJ", "2024", {"2024", "untouched"}},
        {"Datum", "MM", "05", {"05.2024", "05.2024"}},
        {"Datum", "TTMM", "2412", {"24.12.", ""}},
        {"Datum", "TT.MM.", "24.12.", {"24.12.2024", "2412"}},
        {"Datum", "JJJJMMTT", "20231224", {"24.12.2023", ""}},
        {"Datum", "TT.MM.JJJJ", "24.12.2023", {"24.12.2023", "24122023"}},
        {"Datum", "MM", "", {"", ""}},
        {"Datum", "TTMM", "241", {"241", ""}},
        {"Datum", "JJJJMMTT", "2023122", {"2023122", ""}},
    };
    for (const auto& [name, pattern, wert, texts] : cases) {
        EXPECT_EQ(format({.wert = wert, .feldformat = name, .format = pattern}), texts) << pattern;
    }
}

TEST_F(FormatterTest, OnlyCertainDateRangesAreClippedToTheYear) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/A/0500703", "01.03.2023-30.06.2024", "01013006"},
        {"/A/0501903", "01.03.2024-30.06.2025", "01033112"},
        {"/A/0503903", "01.03.2023-30.06.2025", "01013112"},
        {"/A/0500703", "01.01.2022-31.12.2023", "keinWert"},
        {"/A/0500703", "01.01.2025-31.12.2025", "keinWert"},
        {"/A/0500703", "01.03.2023-xx.xx.xxxx", "01032023"},
        {"/A/0500703", "01.03.2023 - 30.06.2024", "0103202330062024"},
        {"0500703", "01.03.2023-30.06.2024", "0103202330062024"},
    };
    for (const auto& [kennung, wert, kennzahlText] : cases) {
        EXPECT_EQ(format({.kennung = kennung, .wert = wert, .feldformat = "DatumBereich"}), Texts(wert, kennzahlText));
    }
}

TEST_F(FormatterTest, YesAndNoTakeTheTemplatesWording) {
    EXPECT_EQ(format("Ja", "1"), Texts("1", "1"));

    defineWordings();
    state.local->setStringVariable("jaWert", "1");
    EXPECT_EQ(format("Ja", "X"), Texts("X (= Ja)", "+X"));
    EXPECT_EQ(format("JaNein", "1"), Texts("1 (= Ja)", "+1"));
    EXPECT_EQ(format("JaNein", "2"), Texts("2 (= Nein)", "-2"));

    state.globals = state.local = nullptr;
    EXPECT_EQ(format("JaNein", "1"), Texts("1", "1"));
}

TEST_F(FormatterTest, WithoutAYesValueTrueIsYesAndEmptyIsNoAnswer) {
    defineWordings();
    EXPECT_EQ(format("JaNein", "true"), Texts("Ja", "+true"));
    EXPECT_EQ(format("JaNein", "false"), Texts("Nein", "-false"));
    EXPECT_EQ(format("JaNein", ""), Texts("", ""));
}

TEST_F(FormatterTest, PredefinedTypesPrintInTheirReadableForm) {
    host.defdaten.bescheidAktenzeichen["123456"] = "123/456";

    EXPECT_EQ(formatPredefined("Steuernummer", "9181081508155"), Texts("181/815/08155", "9181081508155"));
    EXPECT_EQ(formatPredefined("EinheitswertAktenzeichen", "123456"), Texts("123/456", "123456"));
    EXPECT_EQ(formatPredefined("EMail", "a@xn--mller-kva.de"), Texts("a@müller.de", "a@xn--mller-kva.de"));
    EXPECT_EQ(formatPredefined("DATUM_MMJJ", "05.24"), Texts("05.24", "0524"));
    EXPECT_EQ(formatPredefined("DATUM_TTMMJJ", "01.05.24"), Texts("01.05.24", "010524"));
    EXPECT_THAT(host.logger.lines, IsEmpty());
}

TEST_F(FormatterTest, NumberThatTheHostCannotConvertPrintsAsItIs) {
    const auto expectUnconverted = [this] {
        host.logger.lines.clear();
        EXPECT_EQ(formatPredefined("Steuernummer", "1"), Texts("1", "1"));
        EXPECT_EQ(formatPredefined("EinheitswertAktenzeichen", "2"), Texts("2", "2"));
        EXPECT_THAT(host.logger.at(4),
                    ElementsAre("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld /A/B"));
    };
    expectUnconverted();
    daten.defdaten = nullptr;
    expectUnconverted();
    printDaten = nullptr;
    expectUnconverted();
}

TEST_F(FormatterTest, UnprintableAddressOrMissingTypeIsLoggedAndPrintsTheValue) {
    EXPECT_EQ(formatPredefined("EMail", "a@b.xn--p1ai").first, "a@b.xn--p1ai");
    EXPECT_EQ(formatPredefined("EMail", "a@xn--!.de").first, "a@xn--!.de");
    EXPECT_EQ(format("IBAN", "DE02"), Texts("DE02", ""));
    EXPECT_THAT(
        host.logger.lines,
        ElementsAre(
            Pair(3,
                 "VordefiniertFormatter: Die E-Mail-Addresse \"a@b.xn--p1ai\" in Feld /A/B wird nicht dekodiert "
                 "gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von VDM-ZulZeich beinhaltet."),
            Pair(4,
                 "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"a@xn--!.de\" in Feld /A/B fehlgeschlagen."),
            Pair(4, "Illegales Feldformat für VordefiniertFormatter: /A/B")));
}

TEST_F(FormatterTest, EnumerationPrintsItsScreenTextOnRequest) {
    daten.screenTexts[{"/A/B", "06"}] = "Juni";
    EXPECT_EQ(format("Enumeration", "06"), Texts("06", "06"));

    state.local->setStringVariable("oberflaechenwertDrucken", "");
    EXPECT_EQ(format("Enumeration", "06"), Texts("Juni", "06"));

    printDaten = nullptr;
    EXPECT_EQ(format("Enumeration", "06"), Texts("06", "06"));
}

}  // namespace
}  // namespace vesk::print2::businesslogic::formatter
