/*
 * Covers the sender blocks and the joined taxpayer names that the fixation exports for a form.
 * Each test fills the fake data set with fields, hands over the field ids to read, and compares
 * the variables below export.absender.<number>. The data supplier, the sender given by single
 * paths and the sender given by records follow different rules for missing values, which the
 * expected maps spell out. Their tests use different block numbers, so each looks at its own
 * prefix.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/fixations/BaseFixation2.h"
#include "tests/support/FixationCall.h"

namespace vesk::print2::businesslogic {
namespace {

using test_support::FixationCall;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The variables of a block with the heading "Von:"; without a street there is no variable for it.
EntryMap makeBlock(const std::string& name, const std::string& strasse, const std::string& plzOrt) {
    // The three variables set here are expected even when name or place is empty.
    EntryMap block = {{"ueberschrift", "Von:"}, {"name", name}, {"plzort", plzOrt}};
    if (!strasse.empty()) {
        block["strasseMitHausNr"] = strasse;
    }
    return block;
}

TEST(BaseFixation2Absender, TheDataSupplierAlwaysHasItsFourLines) {
    FixationCall call;
    call.addAll("", {{"Ort", "Ulm"}, {"Tel", ""}});
    BaseFixation2().exportDatenlieferant(call.state, call.parameters, call.exports, 1,
                                         "Von:", {"Name", "Str", "PLZ", "Ort", "Tel", "Mail"});
    // The street line is present although it is empty, unlike in the other two sender exports.
    // Phone and mail get no variable, whether the field is empty, as Tel is, or missing.
    EXPECT_EQ(call.exportsBelow("export.absender.1."),
              (EntryMap{{"ueberschrift", "Von:"}, {"name", ""}, {"strasseMitHausNr", ""}, {"plzort", "Ulm"}}));
}

TEST(BaseFixation2Absender, TakesTheFirstFormOfAddressThatIsFilled) {
    const AbsenderPfade pfade = {"Bez",  "Vor",  "Name", "Str",   "Nr",    "Zus", "PLZ", "Ort",
                                 "Land", "APLZ", "Pf",   "PfPLZ", "PfOrt", "GK",  "Tel", "Mail"};
    // The first postal code found picks the address: PLZ, then APLZ with the country after the
    // place, then GK, then the post office box. So the row with all of them yields "1 Ulm" without
    // its country. The GK form takes its place from PfOrt and has no street line, and the box form
    // replaces the street by "Postfach 4" and falls back to Ort. Name parts are joined by blanks
    // even around a gap, giving "Hof " and "Hof  Ott", and the house number 0012 loses its zeros.
    const struct {
        EntryMap fields;
        EntryMap expected;
    } cases[] = {
        {{{"Vor", "Eva"}, {"PLZ", "1"}}, {}},
        {{{"Bez", "Hof"}}, makeBlock("Hof ", "", "")},
        {{{"Bez", "Hof"}, {"Name", "Ott"}, {"Str", "Weg"}, {"Nr", "0012"}, {"Zus", "a"}},
         makeBlock("Hof  Ott", "Weg 12 a", "")},
        {{{"Name", "Ott"},
          {"Str", "Weg"},
          {"PLZ", "1"},
          {"APLZ", "2"},
          {"GK", "3"},
          {"Pf", "4"},
          {"Ort", "Ulm"},
          {"Land", "CH"}},
         makeBlock("Ott", "Weg", "1 Ulm")},
        {{{"Name", "Ott"}, {"APLZ", "2"}, {"GK", "3"}, {"Ort", "Bern"}, {"Land", "CH"}},
         makeBlock("Ott", "", "2 Bern CH")},
        {{{"Name", "Ott"}, {"GK", "3"}, {"Pf", "4"}, {"Ort", "Ulm"}, {"PfOrt", "Hof"}}, makeBlock("Ott", "", "3 Hof")},
        {{{"Name", "Ott"}, {"Str", "Weg"}, {"Pf", "4"}, {"PfPLZ", "5"}, {"Ort", "Ulm"}},
         makeBlock("Ott", "Postfach 4", "5 Ulm")},
    };
    for (const auto& c : cases) {
        FixationCall call;
        call.addAll("", c.fields);
        // The result tells whether a block was written. A first name alone is not enough for one,
        // and then not even the heading is exported.
        EXPECT_EQ(BaseFixation2().exportAbsender(call.state, call.parameters, call.exports, 2, "Von:", pfade),
                  !c.expected.empty());
        EXPECT_EQ(call.exportsBelow("export.absender.2."), c.expected);
    }
}

TEST(BaseFixation2Absender, BuildsABlockFromRecords) {
    // The base path is put in front of each of the ids below, so the fields of the cases are
    // stored under /A/.
    const AbsenderRecords records = {
        .basisPfad = "/A/",
        .namen = {"Vor", "Firma", "Von", "Name", "Tel", "Mail"},
        .inland =
            {.strasse = "I/Str", .hausnummer = "I/Nr", .hausnummerZusatz = "I/Zus", .plz = "I/PLZ", .ort = "I/Ort"},
        .ausland = {.strasse = "X/Str", .plz = "X/PLZ", .ort = "X/Ort", .land = "X/Land"},
        .postfach = {.plz = "P/PLZ", .ort = "P/Ort", .postfach = "P/Nr"},
    };
    // What a failed export leaves behind here: the heading stays, whereas exportAbsender leaves
    // nothing.
    const EntryMap onlyHeading = {{"ueberschrift", "Von:"}};
    // The kind of sender picks the name: a person has first name, prefix and surname, a company
    // its own field, a community the surname field alone. The address is the domestic one if
    // filled, else the foreign one, else the box. House number 007 keeps its zeros here, and the
    // country stands before the postal code, as in "CH 2 Bern". Phone and mail appear when filled.
    // A company without its name field or an unknown kind gives no block.
    const struct {
        AbsenderArt art;
        EntryMap fields;
        EntryMap expected;
    } cases[] = {
        {AbsenderArt::Person,
         {{"Vor", "Eva"},
          {"Von", "von"},
          {"Name", "Ott"},
          {"I/Str", "Weg"},
          {"I/Nr", "007"},
          {"I/Zus", "a"},
          {"I/PLZ", "1"},
          {"I/Ort", "Ulm"},
          {"X/PLZ", "2"}},
         makeBlock("Eva von Ott", "Weg 007 a", "1 Ulm")},
        {AbsenderArt::Firma,
         {{"Firma", "Hof AG"},
          {"Name", "Ott"},
          {"X/Str", "Gasse"},
          {"X/PLZ", "2"},
          {"X/Ort", "Bern"},
          {"X/Land", "CH"},
          {"P/Nr", "4"}},
         makeBlock("Hof AG", "Gasse", "CH 2 Bern")},
        {AbsenderArt::Gemeinschaft,
         {{"Vor", "Eva"}, {"Name", "Ott"}, {"P/Nr", "4"}, {"P/Ort", "Ulm"}},
         makeBlock("Ott", "Postfach 4", "Ulm")},
        {AbsenderArt::Person,
         {{"Name", "Ott"}, {"Tel", "089"}, {"Mail", "a@b.de"}},
         {{"ueberschrift", "Von:"}, {"name", "Ott"}, {"plzort", ""}, {"telefonnr", "089"}, {"email", "a@b.de"}}},
        {AbsenderArt::Firma, {{"Name", "Ott"}}, onlyHeading},
        {static_cast<AbsenderArt>(4), {{"Name", "Ott"}}, onlyHeading},
    };
    for (const auto& c : cases) {
        FixationCall call;
        call.addAll("/A/", c.fields);
        EXPECT_EQ(BaseFixation2().exportAbsenderByRecords(call.state, call.parameters, call.exports, 3, "Von:", c.art,
                                                          records),
                  c.expected != onlyHeading);
        EXPECT_EQ(call.exportsBelow("export.absender.3."), c.expected);
    }
}

TEST(BaseFixation2Absender, NoBlockIsExportedWithoutTheDataSetService) {
    FixationCall call;
    call.state.dataSet = nullptr;
    BaseFixation2 fixation;
    fixation.exportDatenlieferant(call.state, call.parameters, call.exports, 1, "", {});
    EXPECT_FALSE(fixation.exportAbsender(call.state, call.parameters, call.exports, 2, "", {}));
    EXPECT_FALSE(
        fixation.exportAbsenderByRecords(call.state, call.parameters, call.exports, 3, "", AbsenderArt::Person, {}));

    EXPECT_THAT(call.exports.getEntries(), IsEmpty());
    // One error for each of the three calls.
    EXPECT_THAT(call.host.logger.at(4), SizeIs(3));
}

TEST(BaseFixation2Absender, JoinsTheTaxpayersNames) {
    const SimplyTypedMap parameters({{"feldid.stpfl1.nachname", "N1"},
                                     {"feldid.stpfl1.vorname", "V1"},
                                     {"feldid.stpfl2.nachname", "N2"},
                                     {"feldid.stpfl2.vorname", "V2"},
                                     {"stpfl.name.optional", "ja"}});
    // Surname comes before first name, and the second person follows after " und ". A second
    // person without a first one gives an empty text, which is still exported because the template
    // declares the name optional.
    const std::pair<EntryMap, std::string> cases[] = {
        {{{"V1", "Eva"}}, "Eva"},
        {{{"N1", "Ott"}, {"V1", "Eva"}, {"N2", "Alt"}, {"V2", "Max"}}, "Ott Eva und Alt Max"},
        {{{"N1", "Ott"}, {"V1", "Eva"}, {"V2", "Max"}}, "Ott Eva und Max"},
        {{{"N2", "Alt"}}, ""},
    };
    for (const auto& [fields, expected] : cases) {
        FixationCall call;
        call.addAll("", fields);
        BaseFixation2().exportSteuernamen(*call.state.dataSet, parameters, call.exports);
        EXPECT_EQ(call.exports.getEntries(), (EntryMap{{"export.steuernamen", expected}}));
    }
}

TEST(BaseFixation2Absender, AMissingNameIsAnErrorOnlyWhenTheTemplateAsksForIt) {
    FixationCall call;
    // No field id is configured for this call, so it neither exports nor complains.
    BaseFixation2().exportSteuernamen(*call.state.dataSet, call.parameters, call.exports);
    call.parameters.setStringVariable("feldid.stpfl1.nachname", "N1");
    BaseFixation2().exportSteuernamen(*call.state.dataSet, call.parameters, call.exports);

    EXPECT_THAT(call.exports.getEntries(), IsEmpty());
    // The message quotes the configured field ids, not the names. The id for the first name is not
    // set, which leaves the second pair of brackets empty.
    EXPECT_THAT(call.host.logger.at(4), ElementsAre("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder "
                                                    ">N1< oder >< muss im Nutzdatensatz vorhanden sein."));
}

}  // namespace
}  // namespace vesk::print2::businesslogic
