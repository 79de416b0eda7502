/*
 * Checks the texts a form takes from the tax case: the name of the tax office, the written-out
 * period and the document descriptions. Each test calls one export of the fixation directly and
 * reads the resulting variable back. Where a value cannot be resolved, the tests pin down whether
 * a substitute is exported, an error logged or an exception thrown.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/fixations/BaseFixation2.h"
#include "tests/support/FixationCall.h"

namespace vesk::print2::businesslogic {
namespace {

using test_support::FixationCall;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(BaseFixation2Steuerfall, NamesTheTaxOfficeOrElseGivesItsNumber) {
    const struct {
        std::string id, nummer, expected;
        std::size_t errors;
    } cases[] = {
        {"F", "9181", "Finanzamt München Abt. III", 0},
        {"F", " 9182\n", "Finanzamt Passau", 0},
        {"F", "9199", "9199", 1},
        {"L", "9181", "9181", 1},
    };
    for (const auto& c : cases) {
        FixationCall call;
        call.host.defdaten.finanzaemter["9181"].name1 = "Finanzamt München";
        call.host.defdaten.finanzaemter["9181"].name2 = "Abt. III";
        call.host.defdaten.finanzaemter["9182"].name1 = "Finanzamt Passau";
        call.block.setEmpfaengerId(c.id);
        call.block.setEmpfaenger(c.nummer);
        BaseFixation2().exportFinanzamtname(&call.daten, call.exports);

        EXPECT_EQ(call.exports.getString("export.meta.finanzamtname"), c.expected);
        EXPECT_EQ(call.host.logger.at(4).size(), c.errors) << c.expected;
    }
}

TEST(BaseFixation2Steuerfall, AMissingOrForeignBlockHasNoTaxOffice) {
    // Implements just the general block interface, so it is not the kind of block from which the
    // export can read a recipient.
    struct ForeignBlock : iface::INutzdatenblock {
        std::string ticket;
        const std::string& getNutzdatenTicket() const override { return ticket; }
    };
    FixationCall call;
    const ForeignBlock block;
    const test_support::FakePrintDaten daten(call.host.request.parameters, block);
    BaseFixation2().exportFinanzamtname(nullptr, call.exports);
    BaseFixation2().exportFinanzamtname(&daten, call.exports);

    EXPECT_THAT(call.exports.getEntries(), IsEmpty());
    EXPECT_THAT(call.host.logger.at(4),
                ElementsAre("Steuerfall ist nicht gesetzt!", "Steuerfalldaten liegen nicht im erwarteten Format vor"));
}

TEST(BaseFixation2Steuerfall, WritesThePeriodOut) {
    FixationCall call;
    // 01 to 12 are months, 41 to 44 quarters, and 19 or an empty value the whole year. The number
    // 13 has no name: the export still succeeds, but the text before the year stays empty and an
    // error is logged.
    const EntryMap cases = {
        {"01", "Januar 2024"},
        {"03", "März 2024"},
        {"12", "Dezember 2024"},
        {"19", "Kalenderjahr 2024"},
        {"", "Kalenderjahr 2024"},
        {"41", "1. Kalendervierteljahr 2024"},
        {"44", "4. Kalendervierteljahr 2024"},
        {"13", " 2024"},
    };
    for (const auto& [zeitraum, expected] : cases) {
        EXPECT_TRUE(BaseFixation2().exportZeitraum(call.exports, "z", "2024", zeitraum));
        EXPECT_EQ(call.exports.getString("z"), expected);
    }
    EXPECT_THAT(call.host.logger.at(4),
                ElementsAre("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"));

    // A period that is not a number throws before the variable is written.
    EXPECT_THROW(BaseFixation2().exportZeitraum(call.exports, "bad", "2024", "Q1"), boost::bad_lexical_cast);
    EXPECT_THAT(call.exportsBelow("bad"), IsEmpty());
}

TEST(BaseFixation2Steuerfall, ChoosesTheDocumentTextsAndSplitsThemForSomeTypes) {
    // With a description, a or b is used, without one c or d; the first of each pair is the first
    // variant. The types FZD and KEeU split a description after its first sentence: "Eins. Nr.2
    // zwei." becomes "Eins." and "Nr.2 zwei.", and the unsplit variable gets a dash. "Drei. "
    // leaves an empty second part. Without a type or without a description the text stays whole.
    const SimplyTypedMap parameters({{"a", "Eins. Nr.2 zwei."}, {"b", "Drei. "}, {"c", "C"}, {"d", "D"}, {"e", "E"}});
    const struct {
        std::string typ;
        bool mitBeschreibung, ersteVariante;
        EntryMap beschreibung;
    } cases[] = {
        {"FZD", true, true, {{"", "-"}, {".1", "Eins."}, {".2", "Nr.2 zwei."}}},
        {"KEeU", true, false, {{"", "-"}, {".1", "Drei."}, {".2", ""}}},
        {"", true, true, {{"", "Eins. Nr.2 zwei."}}},
        {"FZD", false, true, {{"", "C"}}},
        {"", false, false, {{"", "D"}}},
    };
    for (const auto& c : cases) {
        FixationCall call;
        // The type is read from the exports, so it has to be there before the call.
        call.exports.setStringVariable("export.dokument.typ", c.typ);
        BaseFixation2().exportDokumentTexte(c.mitBeschreibung, c.ersteVariante, {"a", "b", "c", "d", "e"}, parameters,
                                            call.exports);

        EXPECT_EQ(call.exportsBelow("export.block103031.beschreibung"), c.beschreibung);
        // The signature line, text e, belongs to the variant without a description.
        EXPECT_EQ(call.exports.getString("export.block1030.unterschriftlinie"), c.mitBeschreibung ? "" : "E");
    }
}

}  // namespace
}  // namespace vesk::print2::businesslogic
