/*
 * Checks what a finding looks like when the result adapter passes it on to the host. The first
 * three tests set up the synthetic tables and the data block, report errors through the fixture
 * and compare the results. The last test drives an adapter directly, to count which findings get
 * through.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/adapters/QovErgebnisAdapter.h"
#include "comp/veskqov2/data/QOVErklDaten.h"
#include "runtime/store/IndexVector.h"
#include "tests/support/FakeHost.h"
#include "tests/support/SyntheticModel.h"

namespace vesk::qov2 {
namespace {

using iface::Indexfelder;
using iface::ResultValues;
using testing::SizeIs;

class QovErgebnisAdapterTest : public testing::Test {
protected:
    /// What the host gets for an error at `feld`.
    ResultValues report(const QOVIdentifier& feld) {
        // The model is built from the tables at this call, so a test must change them beforehand;
        // the block keeps its values between calls.
        const test_support::SyntheticModel model(tables);
        QovErgebnisAdapter(host.request.parameters, block, model.datenart(), host.results)
            .addFehler("Regel", "17", feld, "Text");
        // Errors pile up in the host over several calls, so the newest one is last.
        return host.results.errors.back();
    }

    test_support::FakeHost host;
    test_support::SyntheticTables tables;
    QOVErklDaten block;
};

TEST_F(QovErgebnisAdapterTest, AFindingCarriesAllThatLocatesItsField) {
    tables.datenart.w29dv = true;
    tables.feld("Menge").vordruckZeilennummer = "42";
    const QOVIdentifier menge("/Akte/Posten/Teil/Menge", {1, 3, 2, 4}, 7);
    block.setNutzdatenTicket("T1");
    block.addWert(QOVIdentifier("/Akte/Posten/Art", {1, 2, 1}), "B");
    // Both values have the same path; the field's second index is 3, so the finding must show C
    // and not B.
    block.addWert(QOVIdentifier("/Akte/Posten/Art", {1, 3, 1}), "C");
    block.insertPrivateKennnummer(menge, "K-9");

    const ResultValues expected{.nutzdatenTicket = "T1",
                                .feldPfad = "/Akte[1]/Posten[3]/Teil[2]/Menge[4]",
                                .lastIndex = "4",
                                .firstIndex = "1",
                                .vordruckZeilennummer = "42",
                                .indexfelder = {{"Art", "C"}},
                                .usb = "7",
                                .privateKennnummer = "K-9",
                                .regelName = "Regel",
                                .id = "17",
                                .message = "Text"};
    EXPECT_EQ(report(menge), expected);
}

TEST_F(QovErgebnisAdapterTest, MarkersAndUnknownPlacesLeaveTheirColumnsEmpty) {
    tables.datenart.w29dv = false;
    // A line number of 0 counts as none, so the expected result has no `vordruckZeilennummer`.
    tables.feld("Name").vordruckZeilennummer = "0";
    // Members left out here are compared too, so the adapter must leave them at their defaults.
    const ResultValues expected{
        .feldPfad = "Name", .lastIndex = "1", .firstIndex = "0", .regelName = "Regel", .id = "17", .message = "Text"};
    EXPECT_EQ(report({"/Akte/Name", {rt::kNoSuchIndex, 1}}), expected);
    EXPECT_EQ(report({"/Fremd/Posten/Name", {rt::kNoSuchIndex, 1, 1}}), expected);
    // The smallest 32-bit number comes out as -2, which is also what a dump of `QOVDaten` shows
    // for an identifier made without a usb.
    EXPECT_EQ(report({"/Akte/Name", {1, 1}, std::numeric_limits<std::int32_t>::min()}).usb, "-2");
}

TEST_F(QovErgebnisAdapterTest, AnIndexFieldWithoutValueShowsItsPresetOrNothing) {
    tables.gruppe("/Akte").indexFelder = "Code";
    // Code has no value yet and is left out, while Art falls back to its preset A.
    EXPECT_EQ(report({"/Akte/Posten/Betrag", {1, 2, 1}}).indexfelder, (Indexfelder{{"Art", "A"}}));

    block.addWert(QOVIdentifier("/Akte/Code", {1, 1}), "XY");
    EXPECT_EQ(report({"/Akte/Posten/Betrag", {1, 2, 1}}).indexfelder, (Indexfelder{{"Code", "XY"}, {"Art", "A"}}));
    // The last element is never taken for a container, and too few indices are no harm.
    EXPECT_EQ(report({"/Akte/Posten", {1, 2}}).indexfelder, (Indexfelder{{"Code", "XY"}}));
    EXPECT_EQ(report({"/Akte/Posten/Betrag", {1}}).indexfelder, (Indexfelder{{"Art", "A"}}));
}

TEST_F(QovErgebnisAdapterTest, DropsInfosAndTheTestIdErrorOfATestCase) {
    const test_support::SyntheticModel model;
    const QOVIdentifier name("/Akte/Name", {1, 1});
    for (const bool testfall : {true, false}) {
        host.request.parameters.testfall = testfall;
        // A new collector for each round keeps the counts from adding up.
        test_support::FakeResultCollector results;
        QovErgebnisAdapter adapter(host.request.parameters, block, model.datenart(), results);
        adapter.addInfo("Regel", "1", name, "Text");
        adapter.addHinweis("Regel", "testIDNummer", name, "Text");
        adapter.addFehler("Regel", "testIDNummer", name, "Text");

        // Three calls leave one hint: the info is dropped, and the hint stays although it bears
        // the same id as the error.
        EXPECT_THAT(results.hints, SizeIs(1));
        EXPECT_EQ(adapter.getAnzahlHinweise(), 1);
        EXPECT_THAT(results.errors, SizeIs(testfall ? 0 : 1));
        EXPECT_EQ(adapter.getAnzahlFehler(), testfall ? 0 : 1);
    }
}

}  // namespace
}  // namespace vesk::qov2
