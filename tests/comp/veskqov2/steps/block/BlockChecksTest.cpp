/*
 * Runs the checks of a single block one by one through a fake host and compares three outputs: the
 * returned code, the error results and the log lines by level. Some checks report a finding as an
 * error result with ticket, id and message, while others only log it and return a code. The
 * inserted-field check also reads a model of the data kind, which is built from tables, wrapped to
 * count requests, or made to throw. The recipient check depends on the definition data of the step
 * context. Logs and results pile up in a host, so tests that compare them row by row create a new
 * one for each row.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/steps/block/CheckContent.h"
#include "comp/veskqov2/steps/block/CheckEingefuegtKennzeichen.h"
#include "comp/veskqov2/steps/block/CheckEmpfaenger.h"
#include "comp/veskqov2/steps/block/CheckNdhZusatzInfo.h"
#include "comp/veskqov2/steps/block/CheckStNr.h"
#include "tests/support/CountingModel.h"
#include "tests/support/FakeHost.h"
#include "tests/support/SyntheticModel.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace test_support;
using namespace util;
using iface::ResultValues;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(CheckNdhZusatzInfo, RefusesOnlyATextThatBeginsWithTheMark) {
    FakeHost host;
    CheckNdhZusatzInfo step;
    QOVDaten block;
    // Near misses of the mark: half of it, its characters swapped, and the mark after a blank. The
    // last one passes because this text is not trimmed before the comparison.
    for (const char* info : {"", "#", "!#", " #!"}) {
        block.addZusatzInfo(info);
    }
    EXPECT_EQ(host.run(step, block), VESK_OK);

    block.addZusatzInfo("#!");
    EXPECT_EQ(host.run(step, block), VESK_IO_PARSE_FEHLER);
    // The block still holds the four harmless texts, and only the fifth one is logged.
    EXPECT_THAT(host.logger.at(4), SizeIs(1));
}

TEST(CheckContent, ComparesTheWholeTrimmedTextWithEachAllowedValue) {
    FakeHost host;
    // Comma, colon and semicolon all separate the allowed values. The semicolon at the end adds an
    // empty value, so an empty version passes and the log line below ends after "oder ".
    CheckContent step("version", &QOVDaten::getNutzdatenVersion, "2024,a:b;", 170, "Falsch.");
    QOVDaten& block = host.request.addBlock("T");
    for (const char* version : {"2024", " 2024\n", "a", "b", ""}) {
        block.setNutzdatenVersion(version);
        EXPECT_EQ(host.run(step, block), VESK_OK) << version;
    }

    // Starts with the allowed "2024" but is longer, so a comparison of beginnings would let it
    // through.
    block.setNutzdatenVersion("202401");
    EXPECT_EQ(host.run(step, block), VESK_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(host.results.errors,
                ElementsAre(ResultValues{.nutzdatenTicket = "T", .id = "170", .message = "Falsch."}));
    EXPECT_THAT(host.logger.at(4), ElementsAre("\"version\" ist nicht 2024, a, b oder "));
}

TEST(CheckStNr, TheTaxNumberMustBelongToTheAddressedOffice) {
    // The first four characters of the number must equal the recipient once blanks are trimmed.
    // "918" and "91810" both fail although 9181081508155 begins with either, so a mere prefix test
    // would be wrong. With the id "L" nothing is compared, and a blank number passes as if it were
    // absent.
    const struct {
        const char* steuernummer;
        const char* id;
        const char* empfaenger;
        bool passes;
    } cases[] = {
        {"9181081508155", "F", "9181", true},   {" 9181081508155", "F ", "\t9181\n", true},
        {"9181081508155", "F", "9182", false},  {"9181081508155", " F", "918", false},
        {"9181081508155", "F", "91810", false}, {"918", "F", "9181", false},
        {"9181081508155", "L", "HH", true},     {" ", "F", "9181", true},
    };
    const QOVIdentifier feld("/Akte/Steuernummer", {1, 1});
    CheckStNr step(feld);
    for (const auto& [steuernummer, id, empfaenger, passes] : cases) {
        SCOPED_TRACE(testing::Message() << steuernummer << ' ' << id << ' ' << empfaenger);
        FakeHost host;
        QOVDaten& block = host.request.addBlock("T");
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        // The block has no value for the field yet, and a missing tax number is not a finding of
        // this check.
        EXPECT_EQ(host.run(step, block), VESK_OK);

        block.addWert(feld, steuernummer);
        EXPECT_EQ(host.run(step, block), passes ? VESK_OK : VESK_GLOBAL_PRUEF_FEHLER);
        const ResultValues error{
            .nutzdatenTicket = "T",
            .id = "80",
            .message = "Die Steuernummer gehört nicht zum Empfaengerfinanzamt im Nutzdatenheader."};
        // The constructor with count and value gives an empty list for a passing row and a list
        // with this one error otherwise.
        EXPECT_EQ(host.results.errors, std::vector(passes ? 0 : 1, error));
    }
}

TEST(CheckEingefuegtKennzeichen, NamesEveryInsertedFieldAndWalksPastUnknownOnes) {
    SyntheticTables tables;
    tables.feld("Code").eingefuegtKennzeichen = "J";
    tables.feld("Name").eingefuegtKennzeichen = "P";
    tables.feld("Notiz").eingefuegtKennzeichen = "N";
    const SyntheticModel model(tables);
    CheckEingefuegtKennzeichen step(model.datenart());
    FakeHost host;
    QOVDaten block;
    block.addWert(QOVIdentifier("/Akte/Anders", {1, 1}), "x");
    block.addWert(QOVIdentifier("/Akte/Notiz", {1, 1}), "x");
    // "Anders" is not in the model and only earns a warning, and the mark "N" is accepted, so the
    // result stays VESK_OK.
    EXPECT_EQ(host.run(step, block), VESK_OK);
    EXPECT_THAT(host.logger.at(3), ElementsAre(testing::StartsWith("Unbekanntes Feld \"/Akte/Anders\" - ")));

    block.addWert(QOVIdentifier("/Akte/Code", {1, 1}), "x");
    block.addWert(QOVIdentifier("/Akte/Name", {1, 1}), "x");
    // The step does not stop at "Code" but goes on to "Name", so that one run names both fields.
    EXPECT_EQ(host.run(step, block), VESK_IO_READER_UNERWARTETE_ELEMENTE);
    EXPECT_THAT(host.logger.at(4),
                ElementsAre(R"(Nutzdaten enthalten das Feld "/Akte/Code" mit dem Eingefuegt-Kennzeichen "J" oder "P")",
                            testing::HasSubstr("/Akte/Name")));
}

TEST(CheckEingefuegtKennzeichen, AsksTheModelOncePerNameButLogsEveryOccurrence) {
    SyntheticTables tables;
    tables.feld("Code").eingefuegtKennzeichen = "J";
    const SyntheticModel synthetic(tables);
    const CountingModel model(synthetic.datenart());
    // The same step object serves both runs below. What it remembers about a name must last from
    // one run to the next, or the counts at the end would be 2.
    CheckEingefuegtKennzeichen step(model);
    FakeHost host;
    QOVDaten block;
    block.addWert(QOVIdentifier("/Akte/Anders", {1, 1}), "x");
    block.addWert(QOVIdentifier("/Akte/Code", {1, 1}), "x");
    block.addWert(QOVIdentifier("/Akte/Code", {2, 1}), "x");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(host.run(step, block), VESK_IO_READER_UNERWARTETE_ELEMENTE);
    }
    EXPECT_THAT(host.logger.at(3), ElementsAre(testing::HasSubstr("/Akte/Anders"), testing::HasSubstr("/Akte/Anders")));
    // Two occurrences of "Code" in each of two runs make four lines, though the model was asked
    // about the name once. The unknown name is remembered in the same way.
    EXPECT_THAT(host.logger.at(4), SizeIs(4));
    EXPECT_THAT(model.felder, ElementsAre(testing::Pair("/Akte/Anders", 1), testing::Pair("/Akte/Code", 1)));
}

TEST(CheckEingefuegtKennzeichen, AFailingModelIsAnInternalError) {
    // Throws from every accessor, from getWertParams by way of getWert, so it does not matter
    // which one the step calls first.
    struct FailingModel : rt::IMetaDatenartVZApp {
        const rt::SchluesselMenge& getSchluessel() const override { throw std::runtime_error("kaputt"); }
        const std::string& getName() const override { throw std::runtime_error("kaputt"); }
        const boost::any& getWert(std::string_view /*key*/) const override { throw std::runtime_error("kaputt"); }
        boost::any getWertParams(std::string_view key, const rt::MetaParameter& /*parameter*/) const override {
            return getWert(key);
        }
    } const model;
    CheckEingefuegtKennzeichen step(model);
    FakeHost host;
    QOVDaten block;
    block.addWert(QOVIdentifier("/A/B", {1, 1}), "x");
    // The exception must not leave the step: it becomes a code, and its text ends the log line.
    EXPECT_EQ(host.run(step, block), VESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.logger.at(4),
                ElementsAre("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/B\" : kaputt"));
}

// Builds a new step and a new block for each call, so only the host carries anything over between
// calls. The kind reaches the step through the property "validReceiver".
int checkEmpfaenger(FakeHost& host, const char* kind, const char* id, const char* empfaenger) {
    CheckEmpfaenger step(DataProcessingInfo(PropertyList{{"validReceiver", kind}}));
    QOVDaten block;
    block.setEmpfaengerId(id);
    block.setEmpfaenger(empfaenger);
    return host.run(step, block);
}

TEST(CheckEmpfaenger, EachKindAcceptsItsOwnRecipients) {
    constexpr int kWrong = VESK_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
    const FakeLogger::Line askL{4,
                                "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben"};
    const FakeLogger::Line noOffice{4, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer"};
    // Id and recipient are trimmed, and the id is judged first: kind "F" with "L" and "BY" logs
    // only the line about the id. An office number can fail by its form, as "9181a", or although
    // it is all digits, as "7781", with the same code and line. The last two kinds check nothing
    // and return VESK_OK, and only the log level tells the disabled check from the unknown kind.
    const struct {
        const char* kind;
        const char* id;
        const char* empfaenger;
        int code;
        std::vector<FakeLogger::Line> lines = {};
    } cases[] = {
        {"F", " F", " 9181\n", VESK_OK},
        {"F",
         "L",
         "BY",
         kWrong,
         {{4, "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben"}}},
        {"F", "F", "9181a", VESK_GLOBAL_BUFANR_UNBEKANNT, {noOffice}},
        {"F", "F", "7781", VESK_GLOBAL_BUFANR_UNBEKANNT, {noOffice}},
        {"L", "L", "BY ", VESK_OK},
        {"L", "F", "BY", kWrong, {askL}},
        {"L",
         "L",
         "XY",
         VESK_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT,
         {{4, "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"}}},
        {"C", "L", "CS", VESK_OK},
        {"C", "F", "CS", kWrong, {askL}},
        {"C", "L", "OP", kWrong, {{4, "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"}}},
        {"O", "L", "OP", VESK_OK},
        {"O", "", "OP", kWrong, {askL}},
        {"O", "L", "CS", kWrong, {{4, "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"}}},
        {"X", "", "", VESK_OK, {{1, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"}}},
        {"Q", "", "", VESK_OK, {{3, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"}}},
    };
    for (const auto& [kind, id, empfaenger, code, lines] : cases) {
        SCOPED_TRACE(testing::Message() << kind << ' ' << id << ' ' << empfaenger);
        FakeHost host;
        EXPECT_EQ(checkEmpfaenger(host, kind, id, empfaenger), code);
        // Compares the lines of all levels, so a row without lines also proves that nothing was
        // logged.
        EXPECT_EQ(host.logger.lines, lines);
        EXPECT_THAT(host.results.errors, IsEmpty());
    }
}

TEST(CheckEmpfaenger, MissingDefinitionDataAreAnInternalErrorWhereTheyAreNeeded) {
    FakeHost host;
    host.stepContext.defdaten = nullptr;
    EXPECT_EQ(checkEmpfaenger(host, "F", "F", "9181"), VESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_EQ(checkEmpfaenger(host, "L", "L", "BY"), VESK_GLOBAL_INTERNER_FEHLER);
    // This kind compares with a fixed text and needs no definition data, so it adds no line to the
    // two counted below.
    EXPECT_EQ(checkEmpfaenger(host, "C", "L", "CS"), VESK_OK);
    EXPECT_THAT(host.logger.at(4), SizeIs(2));
}

}  // namespace
}  // namespace vesk::qov2
