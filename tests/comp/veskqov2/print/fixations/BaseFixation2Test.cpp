/*
 * Checks the main export of the fixation, which gathers the facts about a print: operating and
 * print mode, signature, test marker, program version, transmission time and configured fields.
 * One run reads the request, the transfer data and the global variables and fills the exports,
 * while operating mode and signature go back into the global variables. Call prepares a state that
 * runs without errors, and a test changes the one thing it is about. Tests of missing settings
 * start from the bare FixationCall instead.
 */
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/fixations/BaseFixation2.h"
#include "tests/support/FixationCall.h"

namespace vesk::print2::businesslogic {
namespace {

using test_support::FixationCall;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

/// A client's preview, unless the test changes it.
struct Call : FixationCall {
    // Both settings are needed for a quiet log: without the operating mode the run warns and
    // assumes a client, and without the print mode it logs an error. Tests that compare the error
    // log rely on this.
    Call() {
        state.globals->setStringVariable("vesk.betriebsmodus", "2");
        setMode(PrintMode::Preview);
    }

    void setMode(PrintMode mode) {
        // Stored as a number, so a test can also pass a value that is no valid mode.
        state.globals->setIntVariable(getVESKPRINT2_CONTEXT_PRINT_MODE(), static_cast<int>(mode));
    }
    void run() { BaseFixation2().exportVariables(state, nullptr, parameters, exports); }
};

TEST(BaseFixation2, ExportsTheFactsOfATransmission) {
    Call call;
    call.setMode(PrintMode::Live);
    // The version text is put together from these three: "1, 2" gives its first part 1,
    // pvoxUStVA_2024 loses its prefix pvox, and "43, 2, 4, 0" becomes 43.2.4 without the last
    // part.
    call.state.globals->setStringVariable("vesk.print.veskPrintVersion", "1, 2");
    call.state.globals->setStringVariable("vesk.print.PluginName", "pvoxUStVA_2024");
    call.state.globals->setStringVariable("vesk.print.PluginVersion", "43, 2, 4, 0");
    call.host.request.parameters.fusstext = "Kanzlei Muster";
    call.transfer.hashcode = "ABC123";
    call.transfer.uebermittlungszeitpunkt = "20240315142530";
    call.transfer.versandart = "Zertifikat";
    call.transfer.signiert = true;
    call.run();

    // The whole map is compared, so a new export has to be added here. The hint of a live print is
    // a single blank, not an empty text.
    EXPECT_EQ(call.exports.getEntries(),
              (EntryMap{
                  {"datensatz.testmerker", "1"},
                  {"export.steuerfall.istTestfall", "ja"},
                  {"export.meta.fusstext", "Kanzlei Muster"},
                  {"export.meta.programmversion", "gedruckt mit VESK-Print 1/UStVA_2024 43.2.4"},
                  {"export.hashcode", "ABC123"},
                  {"export.meta.datenuebermittlung.datum", "15.03.2024"},
                  {"export.meta.datenuebermittlung.zeit", "14:25:30"},
                  {"export.druckmodus", "LIVE"},
                  {"export.druckmodus.hinweis", " "},
                  {"export.meta.copyright", ""},
              }));
    // The signature is stored with the global variables, where the watermark conditions look for
    // it.
    EXPECT_EQ(call.state.globals->getString("export.steuerfall.istSigniert"), "ja");
    // The order of the messages is fixed too, so moving a step within the export shows up here.
    EXPECT_THAT(call.host.logger.at(1), ElementsAre("Steuerfall Versandart: Zertifikat",
                                                    "Steuerfall Versandart: Zertifikat", "Ausdruck gilt als signiert",
                                                    "Testmerker: 1", "Hersteller: 12345", "Steuerfall ist ein Testfall",
                                                    "VESKPrint Betriebsmodus: client", StartsWith("Debug-Variablen")));
}

TEST(BaseFixation2, LeavesOutWhatTheHostDoesNotHave) {
    // An empty time and one made of blanks are treated alike: no date, no time, just a debug
    // message.
    for (const char* zeitpunkt : {"", "              "}) {
        FixationCall call;
        call.transfer.uebermittlungszeitpunkt = zeitpunkt;
        // The prefix is cut off only at the start of the name, so this one stays as it is. A
        // version without commas is also taken over unchanged, and the missing print version
        // leaves nothing before the slash.
        call.state.globals->setStringVariable("vesk.print.PluginName", "my_pvoxUStVA");
        call.state.globals->setStringVariable("vesk.print.PluginVersion", "4.1");
        BaseFixation2().exportVariables(call.state, nullptr, call.parameters, call.exports);

        EXPECT_EQ(call.exportsBelow("export.meta."),
                  (EntryMap{{"copyright", ""}, {"programmversion", "gedruckt mit VESK-Print /my_pvoxUStVA 4.1"}}));
        EXPECT_THAT(call.exportsBelow("export.hashcode"), IsEmpty());
        EXPECT_EQ(call.exports.getString("export.druckmodus"), "UNKNOWN");
        // Neither mode is set in this test: the operating mode falls back to client with a
        // warning, but the print mode has no fallback and counts as an error.
        EXPECT_EQ(call.state.globals->getString("export.veskprint.betriebsmodus"), "client");
        EXPECT_EQ(call.state.globals->getString("export.steuerfall.istSigniert"), "nein");
        EXPECT_THAT(call.host.logger.at(1), Contains("Uebermittlungszeitpunkt nicht gesetzt!"));
        EXPECT_THAT(
            call.host.logger.at(3),
            ElementsAre("Betriebsmodus per Variable vesk.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"));
        EXPECT_THAT(call.host.logger.at(4), ElementsAre("Unbekannter Druckmodus"));
    }
}

TEST(BaseFixation2, PrintsATransmissionTimeOnlyWhenItIsARealOne) {
    // The digits are year, month, day, hour, minute and second. The two rows hold a leap day and
    // midnight, the extremes that must still pass.
    const std::tuple<const char*, const char*, const char*> real[] = {
        {"20240229235959", "29.02.2024", "23:59:59"},
        {"20001231000000", "31.12.2000", "00:00:00"},
    };
    for (const auto& [zeitpunkt, datum, zeit] : real) {
        FixationCall call;
        call.transfer.uebermittlungszeitpunkt = zeitpunkt;
        BaseFixation2().exportVariables(call.state, nullptr, call.parameters, call.exports);
        EXPECT_EQ(call.exportsBelow("export.meta.datenuebermittlung."), (EntryMap{{"datum", datum}, {"zeit", zeit}}))
            << zeitpunkt;
    }

    // The first rows break the form, which is exactly 14 digits: separators, 13 or 15 characters,
    // a blank or a plus sign in place of a digit. The others have the form but not a real time:
    // month 00 or 13, a day the month does not have such as 29 February 2023, hour 24, minute or
    // second 60, year 0000. None of them may be exported in part.
    for (const char* zeitpunkt :
         {"2024-03-15T14:25:30", "abc", "99999999999999", "2024031514253", "202403151425300", " 20240315142530",
          "2024031514253 ", "+2024031514253", "20240015142530", "20241315142530", "20240230142530", "20230229142530",
          "20240431142530", "20240300142530", "20240315242530", "20240315146030", "20240315142560", "00000101000000"}) {
        FixationCall call;
        call.transfer.uebermittlungszeitpunkt = zeitpunkt;
        BaseFixation2().exportVariables(call.state, nullptr, call.parameters, call.exports);
        EXPECT_THAT(call.exportsBelow("export.meta.datenuebermittlung."), IsEmpty()) << zeitpunkt;
        EXPECT_THAT(call.host.logger.at(1), Contains("Uebermittlungszeitpunkt nicht gesetzt!")) << zeitpunkt;
    }
}

TEST(BaseFixation2, SetsNothingWhenTheStateIsIncomplete) {
    Call call;
    const auto run = [&call] { call.run(); };
    // The parts are removed from the last one checked to the first, and what was removed stays
    // away. Each new message therefore proves that its check comes before the previous one. The
    // print data must go before the data set, through which it is reached.
    call.state.globals = nullptr;
    EXPECT_THAT(run, ThrowsMessage<PrintException>(StartsWith("Keine globalen Variablen gefunden")));
    call.state.dataSet->printDaten = nullptr;
    EXPECT_THAT(run, ThrowsMessage<PrintException>(StartsWith("Keine Steuerfalldaten vorhanden")));
    call.state.dataSet = nullptr;
    EXPECT_THAT(run, ThrowsMessage<PrintException>(StartsWith("DataSetService nicht vorhanden")));

    // Holds after all three failed runs: the checks come before the first export.
    EXPECT_THAT(call.exports.getEntries(), IsEmpty());
    EXPECT_THROW(BaseFixation2().isSigniert(nullptr), PrintException);
}

TEST(BaseFixation2, NamesTheOperatingModeAndCallsItsHook) {
    // Notes which hook was called; the texts are appended, so a second call would show up as well.
    struct Hooked : BaseFixation2 {
        std::string called;
        void onClientMode(FormatStateVariables& /*globals*/) override { called += "client"; }
        void onServerMode(FormatStateVariables& /*globals*/) override { called += "server"; }
    };
    // A mode that is neither 1 nor 2 is named unbekannt, logs an error and calls no hook. Text
    // that is not a number is read as 0, as the message for "x" shows.
    const struct {
        std::string hostMode, mode, hook;
        std::vector<std::string> errors;
    } cases[] = {
        {"1", "server", "server", {}},
        {"2", "client", "client", {}},
        {"7", "unbekannt", "", {"Unbekannter Betriebsmodus von veskprint: 7"}},
        {"x", "unbekannt", "", {"Unbekannter Betriebsmodus von veskprint: 0"}},
    };
    for (const auto& c : cases) {
        Call call;
        Hooked fixation;
        call.state.globals->setStringVariable("vesk.betriebsmodus", c.hostMode);
        fixation.exportOperatingMode(call.state, *call.state.globals);

        EXPECT_EQ(call.state.globals->getString("export.veskprint.betriebsmodus"), c.mode);
        EXPECT_EQ(fixation.called, c.hook);
        EXPECT_EQ(call.host.logger.at(4), c.errors);
    }
}

TEST(BaseFixation2, KeepsOperatingModeAndSignatureThatAreSetAlready) {
    Call call;
    // Contradicts the host's setting 2, which stands for a client. The value that is already there
    // wins, and the same goes for the signature below.
    call.state.globals->setStringVariable("export.veskprint.betriebsmodus", "server");
    call.state.globals->setStringVariable("export.steuerfall.istSigniert", "ja");
    call.run();

    EXPECT_EQ(call.state.globals->getString("export.veskprint.betriebsmodus"), "server");
    EXPECT_EQ(call.state.globals->getString("export.steuerfall.istSigniert"), "ja");
    EXPECT_THAT(call.host.logger.at(1), Contains("Ausdruck gilt bereits als signiert: ja"));
}

// An invalid mode does not stop the print: it gets a name and a hint of its own, and one error is
// logged.
TEST(BaseFixation2, MarksPreviewsDebugPrintsAndInvalidModes) {
    const struct {
        int mode;
        std::string name, hinweis;
        std::size_t errors;
    } cases[] = {
        {1, "PREVIEW", "*** Vorschau ***", 0},
        {3, "DEBUG", "*** Debugversion ***", 0},
        {-1, "UNGUELTIG", "Ungueltiger Druckmodus", 1},
    };
    for (const auto& c : cases) {
        Call call;
        call.setMode(static_cast<PrintMode>(c.mode));
        call.run();

        EXPECT_EQ(call.exportsBelow("export.druckmodus"), (EntryMap{{"", c.name}, {".hinweis", c.hinweis}}));
        EXPECT_EQ(call.host.logger.at(4).size(), c.errors);
    }
}

TEST(BaseFixation2, AnEmptyOrZeroMarkerIsNoTestCase) {
    // The marker is compared as text, not as a number: empty, a single zero and nine zeros mean no
    // test case, while "00" does.
    for (const std::string marker : {"", "0", "000000000", "00", "700000004"}) {
        Call call;
        call.transfer.testmerker = marker;
        call.run();
        const bool testfall = marker == "00" || marker == "700000004";
        EXPECT_EQ(call.exports.getString("export.steuerfall.istTestfall"), testfall ? "ja" : "nein") << marker;
    }
}

TEST(BaseFixation2, ExportsListedFieldsAndInsistsOnTheMandatoryOnes) {
    Call call;
    call.addAll("/A/", {{"Kz10", "1"}, {"Kz22", "2"}, {"Kz83", "3"}});
    // The variable's name is the prefix followed by the full field id. Kz83 has a value but is not
    // listed, and the optional Kz38 is listed but has no value, so both are left out.
    call.parameters = SimplyTypedMap({{"prefix.feldvariablen", "export.feld."},
                                      {"feldvariablen.feldids", "/A/Kz10"},
                                      {"feldvariablen.feldids.optional", "/A/Kz38,/A/Kz22"}});
    call.run();
    EXPECT_EQ(call.exportsBelow("export.feld."), (EntryMap{{"/A/Kz10", "1"}, {"/A/Kz22", "2"}}));

    // The same missing field, now listed as mandatory, aborts the print.
    call.parameters.setStringVariable("feldvariablen.feldids", "/A/Kz38");
    EXPECT_THROW(call.run(), AbortPrintException);
}

TEST(BaseFixation2, ExportsDebugFieldsInDebugModeOnlyAndUpToTheFirstGap) {
    Call call;
    // Puts a field with a data item into the data set directly, since call.add() creates a plain
    // field without one.
    const auto addItem = [&call](const std::string& number, std::vector<DataItemProperty> properties) {
        const std::string path = "VeskPrintDebugVariable." + number;
        call.state.dataSet->fields[path] =
            std::make_shared<DataItemDataField>(DataField::Content{.kennung = path, .wert = "wert" + number},
                                                std::make_shared<DataItem>(path, std::move(properties)));
    };
    // Numbers 1 and 2 are unusable, the first for want of a data item, the second for want of the
    // property that names the variable. They are reported and skipped. Number 3 is exported under
    // the name in its property, with the field's value. Number 4 is missing and ends the search,
    // so number 5 is not reached.
    call.add("VeskPrintDebugVariable.1", "without an item");
    addItem("2", {});
    addItem("3", {{.name = "VeskPrintDebugVariable", .text = "debug.a"}});
    addItem("5", {{.name = "VeskPrintDebugVariable", .text = "debug.b"}});

    call.run();
    EXPECT_THAT(call.exportsBelow("debug."), IsEmpty());

    call.setMode(PrintMode::Debug);
    call.run();
    EXPECT_EQ(call.exportsBelow("debug."), (EntryMap{{"a", "wert3"}}));
    // Exactly two errors after both runs, so the preview before did not even look at the debug
    // fields.
    EXPECT_THAT(call.host.logger.at(4), ElementsAre(HasSubstr("das keine DataItem ist"),
                                                    HasSubstr("Eigenschaft >VeskPrintDebugVariable.2< nicht gesetzt")));
}

}  // namespace
}  // namespace vesk::print2::businesslogic
