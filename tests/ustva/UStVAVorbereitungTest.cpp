/*
 * Checks which variables the preparation class exports for the print template. Each test fills a
 * block with fields, sets print parameters where needed, runs the class and reads the exports and
 * the log. The tests cover the senders in the head, the choice among the three kinds of return,
 * and the behaviour when definition data or parts of the print state are missing. Several tests
 * run the same call repeatedly and change its data in between, so the order of their steps
 * matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/FixationCall.h"
#include "ustva/UStVAVorbereitung.h"

namespace vesk::ustva {
namespace {

using print2::EntryMap;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Completes the shared call with the paths of the tax case and with the class under test. Each run
// makes a new UStVAVorbereitung, so only what the call itself holds carries over to the next one.
struct Call : test_support::FixationCall {
    void addSteuerfall(const std::string& element, const EntryMap& values) {
        // The slash at the end lets the keys of the map follow as plain field names.
        addAll("/Anmeldungssteuern/Steuerfall/" + element + '/', values);
    }
    void run() { UStVAVorbereitung().exportVariables(state, nullptr, parameters, exports); }
};

TEST(UStVAVorbereitung, ExportsTheHeadOfAReturn) {
    Call call;
    // The last parameter holds a field's path instead of a text. The Mandant entry added below
    // fills that field with Ott.
    call.parameters = print2::SimplyTypedMap({
        {"absender.datenlieferant.ueberschrift", "Von:"},
        {"absender.unternehmer.ueberschrift", "Für:"},
        {"absender.berater.ueberschrift", "Fragen:"},
        {"absender.prefix.telefonnr", "Telefon: "},
        {"absender.prefix.email", "E-Mail: "},
        {"prefix.steuernummer", "Steuernummer "},
        {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
    });
    // This text and the preview flag appear only in the output file name: year, text, tax number,
    // _Preview, .pdf.
    call.transfer.dateinamensteil = "_UStVA_";
    call.host.request.parameters.vorschau = true;
    call.host.defdaten.finanzaemter["9181"].name1 = "München";
    call.block.setEmpfaengerId("F");
    call.block.setEmpfaenger("9181");
    call.addAll("/Anmeldungssteuern/DatenLieferant/", {{"Name", "Muster GmbH"},
                                                       {"Strasse", "Weg 1"},
                                                       {"PLZ", "80331"},
                                                       {"Ort", "München"},
                                                       {"Telefon", "089"},
                                                       {"Email", "a@b.de"}});
    call.addSteuerfall("Unternehmer", {{"Bezeichnung", "Hof"},
                                       {"Vorname", "Eva"},
                                       {"Name", "Ott"},
                                       {"Str", "Gasse"},
                                       {"Hausnummer", "7"},
                                       {"HNrZusatz", "a"},
                                       {"AuslandsPLZ", "3000"},
                                       {"Ort", "Bern"},
                                       {"Land", "Schweiz"},
                                       {"Telefon", "031"},
                                       {"Email", "e@o.ch"}});
    // The adviser has a post office box instead of a street, and neither telephone nor email.
    call.addSteuerfall("Berater",
                       {{"Name", "Rat"}, {"Postfach", "12"}, {"PostfachPLZ", "89070"}, {"PostfachOrt", "Ulm"}});
    call.addSteuerfall("Mandant", {{"Name", "Ott"}});
    call.addSteuerfall("Umsatzsteuervoranmeldung",
                       {{"Jahr", "2024"}, {"Zeitraum", "06"}, {"Steuernummer", "9181081508155"}});
    call.run();

    // The whole map is compared, so a part without data must not be exported at all: sender 3 has
    // no telephone or email entry. Parts that exist are joined by single spaces, as Gasse, 7 and a
    // become Gasse 7 a, and the box takes the place of the street.
    EXPECT_EQ(call.exportsBelow("export.absender."), (EntryMap{
                                                         {"1.ueberschrift", "Von:"},
                                                         {"1.name", "Muster GmbH"},
                                                         {"1.strasseMitHausNr", "Weg 1"},
                                                         {"1.plzort", "80331 München"},
                                                         {"1.telefonnr", "Telefon: 089"},
                                                         {"1.email", "E-Mail: a@b.de"},
                                                         {"2.ueberschrift", "Für:"},
                                                         {"2.name", "Hof Eva Ott"},
                                                         {"2.strasseMitHausNr", "Gasse 7 a"},
                                                         {"2.plzort", "3000 Bern Schweiz"},
                                                         {"2.telefonnr", "Telefon: 031"},
                                                         {"2.email", "E-Mail: e@o.ch"},
                                                         {"3.ueberschrift", "Fragen:"},
                                                         {"3.name", "Rat"},
                                                         {"3.strasseMitHausNr", "Postfach 12"},
                                                         {"3.plzort", "89070 Ulm"},
                                                     }));
    // The tax number 9181081508155 loses its leading 9 and the 0 in fifth place, and the rest is
    // printed as 181/815/08155. The period 06 of 2024 becomes Juni 2024.
    EXPECT_THAT(call.exports.getEntries(),
                testing::IsSupersetOf(EntryMap{
                    {"export.steuernamen", "Ott"},
                    {"export.meta.finanzamtname", "München"},
                    {"export.anmeldungszeitraum", "Juni 2024"},
                    {"export.steuernummer", "Steuernummer 181/815/08155"},
                    {"veskprint.output.filename", "2024_UStVA_9181081508155_Preview.pdf"},
                    {"export.meta.programmversion", "gedruckt mit VESK-Print /UStVA_2024 43.2.4"},
                }));
}

// With an adviser but no entrepreneur, the adviser moves up to place 2 and place 3 stays empty. No
// parameters are set, so the heading is exported as an empty text, and a postcode without a town
// stands alone.
TEST(UStVAVorbereitung, TheAdviserTakesThePlaceOfAMissingEntrepreneur) {
    Call call;
    call.addSteuerfall("Berater", {{"Name", "Rat"}, {"GKPLZ", "89070"}});
    call.run();

    EXPECT_EQ(call.exportsBelow("export.absender.2."),
              (EntryMap{{"ueberschrift", ""}, {"name", "Rat"}, {"plzort", "89070"}}));
    EXPECT_THAT(call.exportsBelow("export.absender.3."), IsEmpty());
}

TEST(UStVAVorbereitung, TheFirstKindOfReturnWithAYearCounts) {
    Call call;
    // The tax numbers 1, 2 and 3 tell the kinds apart in the file name, which is the year followed
    // by the number. The code alone would not do, since 57 stands for two of them.
    const auto expectKind = [&call](const std::string& code, const std::string& fileName) {
        call.run();
        EXPECT_EQ(call.exports.getEntries().at("export.meta.unterfallart"), code);
        EXPECT_EQ(call.exports.getEntries().at("export.steuerfall.anmeldetyp"), code);
        EXPECT_EQ(call.exports.getString("veskprint.output.filename"), fileName);
    };
    // Without a year this return does not count, and its tax number does not reach the file name
    // either.
    call.addSteuerfall("Umsatzsteuervoranmeldung", {{"Steuernummer", "1"}});
    expectKind("", ".pdf");
    EXPECT_THAT(call.host.logger.at(4), Contains("Weder UStVA, UStDfV noch UStSV"));

    // The kinds are added from the lowest rank to the highest, and earlier ones stay in the block.
    // Each step thus shows that the new kind wins over those already there.
    call.addSteuerfall("Umsatzsteuersondervorauszahlung", {{"Jahr", "2024"}, {"Steuernummer", "3"}});
    expectKind("57", "20243.pdf");
    call.addSteuerfall("Dauerfristverlaengerung", {{"Jahr", "2024"}, {"Steuernummer", "2"}});
    expectKind("57", "20242.pdf");
    // Adds only the missing year. Together with the tax number 1 from the first step the return
    // now counts and comes before the other two.
    call.addSteuerfall("Umsatzsteuervoranmeldung", {{"Jahr", "2024"}});
    expectKind("58", "20241.pdf");

    // None of these tax numbers can be converted.
    EXPECT_THAT(call.exportsBelow("export.steuernummer"), IsEmpty());
}

TEST(UStVAVorbereitung, PrintsOnWithoutDefinitionData) {
    Call call;
    // Takes away what the office's name and the format of the tax number are looked up in. The run
    // still completes: the bare number 9181 replaces the name, and the failed conversion is
    // logged.
    call.daten.defdaten = nullptr;
    call.block.setEmpfaengerId("F");
    call.block.setEmpfaenger("9181");
    call.addSteuerfall("Dauerfristverlaengerung", {{"Jahr", "2024"}, {"Steuernummer", "9181081508155"}});
    call.run();

    EXPECT_EQ(call.exports.getString("export.meta.finanzamtname"), "9181");
    EXPECT_THAT(call.host.logger.at(4),
                Contains("Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST(UStVAVorbereitung, ExportsNothingWhenTheStateIsIncomplete) {
    Call call;
    // The parts are removed one after the other and not put back. Missing globals alone throw, but
    // once the print data is missing too, the run returns quietly, so that check takes effect
    // first.
    call.state.globals = nullptr;
    EXPECT_THROW(call.run(), print2::PrintException);
    call.state.dataSet->printDaten = nullptr;
    call.run();
    // Has to come last, since the print data above is reached through dataSet.
    call.state.dataSet = nullptr;
    call.run();

    EXPECT_THAT(call.exports.getEntries(), IsEmpty());
    // The three runs together leave exactly one message in this log.
    EXPECT_THAT(call.host.logger.at(4), ElementsAre("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));
}

}  // namespace
}  // namespace vesk::ustva
