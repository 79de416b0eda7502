/*
 * Checks the renumbering of repeated groups before printing. A group's index fields decide the new
 * number of each occurrence, either by the position of an enumeration value or by sorting, and the
 * values below it as well as the receipt references follow. Tests set the index fields in the
 * tables, fill the block with add and compare the complete content returned by order, so lost or
 * surplus values show too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/PrintOrder.h"
#include "tests/support/FakeHost.h"
#include "tests/support/SyntheticModel.h"

namespace vesk::qov2 {
namespace {

using namespace test_support;
using namespace testing;

struct PrintOrder : Test {
    void add(const std::string& pfad, const rt::Indices& indices, const std::string& wert,
             std::int32_t usb = rt::kNoUsb) {
        block.addWert(QOVIdentifier(pfad, indices, usb), wert);
    }

    /// Every value after the ordering, as "/p[1]/q[2]=value" and with its usb in front where it has one.
    std::vector<std::string> order() {
        // Orders the member block in place. A second call in the same test therefore starts from
        // the renumbered occurrences.
        orderForPrint(block, SyntheticModel(tables).datenart());
        std::vector<std::string> lines;
        for (const auto& [feld, wert] : block.getWerte()) {
            // A usb stands directly before the path, so "4/Akte[1]" means usb 4 and not a further
            // element.
            lines.push_back((feld.getUsb() != rt::kNoUsb ? getUsbText(feld.getUsb()) : "") + getIndexedPath(feld) +
                            "=" + wert);
        }
        return lines;
    }

    FakeHost host;
    SyntheticTables tables;
    QOVDaten block;
};

TEST_F(PrintOrder, FollowsTheEnumerationWithDefaultsAndTakesReceiptReferencesAlong) {
    add("/Akte/Name", {1, 1}, "Muster");
    add("/Akte/Posten/Art", {1, 1, 1}, "C");
    add("/Akte/Posten/Teil/Menge", {1, 1, 2, 1}, "7");
    // This Posten has no Art and gets the default "A", the first value, so it moves from 2 to 1
    // and an Art entry is added. The Posten with "C" moves from 1 to 3. Only the index of the
    // Posten changes: Teil[2] and Text[2] keep theirs.
    add("/Akte/Posten/Text", {1, 2, 2}, "ohne Art");
    QOVMunoDaten muno;
    muno.setMunoId("M1");
    muno.addWert(QOVIdentifier("/Akte/Posten/Teil/Menge", {1, 1, 2, 1}), "R1");
    block.setMunoDaten(muno);

    EXPECT_THAT(order(),
                ElementsAre("/Akte[1]/Name[1]=Muster", "/Akte[1]/Posten[1]/Art[1]=A", "/Akte[1]/Posten[3]/Art[1]=C",
                            "/Akte[1]/Posten[3]/Teil[2]/Menge[1]=7", "/Akte[1]/Posten[1]/Text[2]=ohne Art"));
    const QOVIdentifier moved("/Akte/Posten/Teil/Menge", {1, 3, 2, 1});
    EXPECT_EQ(block.getMunoDaten().getWert(&moved), "R1");
    // One entry means that the reference was moved and not copied to its new place.
    EXPECT_EQ(block.getMunoDaten().size(), 1U);
    EXPECT_EQ(block.getMunoDaten().getMunoId(), "M1");
}

TEST_F(PrintOrder, SortsTextsByBytesAndPutsAnOccurrenceWithoutAValueLast) {
    // Vorname decides first. "Zoe" precedes "Änne" because the first byte of Ä in UTF-8 is greater
    // than Z, and the child with only an Alter comes third.
    tables.gruppe("/Akte/Kind").indexFelder = "Vorname,Alter";
    add("/Akte/Kind/Alter", {1, 1, 1}, "5");
    add("/Akte/Kind/Vorname", {1, 2, 1}, "Änne");
    add("/Akte/Kind/Vorname", {1, 3, 1}, "Zoe");
    EXPECT_THAT(order(), ElementsAre("/Akte[1]/Kind[3]/Alter[1]=5", "/Akte[1]/Kind[1]/Vorname[1]=Zoe",
                                     "/Akte[1]/Kind[2]/Vorname[1]=Änne"));
}

TEST_F(PrintOrder, SortsNumbersByValueAcrossAllParents) {
    tables.gruppe("/Akte/Posten/Teil").indexFelder = "Menge";
    add("/Akte/Posten/Art", {1, 1, 1}, "B");
    add("/Akte/Posten/Teil/Menge", {1, 1, 1, 1}, "10");
    add("/Akte/Posten/Teil/Menge", {1, 1, 2, 1}, "9");
    add("/Akte/Posten/Teil/Menge", {1, 2, 1, 1}, "9");
    // As texts, "10" would precede "9". Teil is numbered across both Posten: the two 9s share
    // number 1, and the 10 gets 3, not 2. The Posten swap places as well, since the one without
    // Art becomes 1 and "B" becomes 2. The two leading placeholders are their Art entries.
    EXPECT_THAT(order(),
                ElementsAre(_, _, "/Akte[1]/Posten[1]/Teil[1]/Menge[1]=9", "/Akte[1]/Posten[2]/Teil[1]/Menge[1]=9",
                            "/Akte[1]/Posten[2]/Teil[3]/Menge[1]=10"));

    // Orders the block again, now with a text that is no number in a numeric index field.
    add("/Akte/Posten/Teil/Menge", {1, 1, 2, 1}, "x");
    EXPECT_THROW(order(), std::bad_cast);
}

TEST_F(PrintOrder, LeavesTheBlockAsItIsRatherThanLoseAValue) {
    add("/Akte/Posten/Art", {1, 1, 1}, "A");
    add("/Akte/Posten/Betrag", {1, 1, 1}, "1.00");
    // This Posten would get the default "A" and so number 1, which the first Posten already has.
    // Both Betrag values would then share one identifier and 1.00 or 2.00 would be lost, so the
    // block stays unchanged, without a default, and a warning names the index field.
    add("/Akte/Posten/Betrag", {1, 2, 1}, "2.00");
    EXPECT_THAT(order(), ElementsAre("/Akte[1]/Posten[1]/Art[1]=A", "/Akte[1]/Posten[1]/Betrag[1]=1.00",
                                     "/Akte[1]/Posten[2]/Betrag[1]=2.00"));
    EXPECT_THAT(host.logger.at(3), ElementsAre(HasSubstr("/Akte/Posten/Art")));
}

TEST_F(PrintOrder, TakesTheUsbFromTheIndexValueOrTheMappedLevel) {
    tables.gruppe("/Anlage").indexFelder = "Nr";
    for (const char* name : {"Wert", "Alter", "Betrag_1"}) {
        tables.feld(name).usbHierarchieEbene = 1;
    }
    add("/Akte/Kind/Alter", {1, 4, 1}, "5");
    add("/Akte/Name", {1, 1}, "Muster", 3);
    add("/Akte/Posten/Betrag", {1, 1, 1}, "1.00");
    add("/Anlage/Nr", {2, 1}, "17");
    add("/Anlage/Wert", {2, 1}, "2.00");
    // Alter takes its second index, 4, as usb. Wert takes 17, the value of its group's index field
    // Nr, although Anlage itself is renumbered from 2 to 1. The usb 3 that Name was added with is
    // gone, and Betrag gets none within the Posten ordered by enumeration.
    EXPECT_THAT(order(),
                ElementsAre("4/Akte[1]/Kind[4]/Alter[1]=5", "/Akte[1]/Name[1]=Muster", _,
                            "/Akte[1]/Posten[1]/Betrag[1]=1.00", "/Anlage[1]/Nr[1]=17", "17/Anlage[1]/Wert[1]=2.00"));
}

TEST_F(PrintOrder, ChangesNothingWithoutIndexFields) {
    tables.gruppe("/Akte/Posten").indexFelder = "";
    // Neither the "C" nor the usb 3 has any effect or is touched here, in contrast to the cases
    // above.
    add("/Akte/Posten/Art", {1, 1, 1}, "C", 3);
    EXPECT_THAT(order(), ElementsAre("3/Akte[1]/Posten[1]/Art[1]=C"));
}

TEST_F(PrintOrder, RefusesAnIdentifierWithTooFewIndices) {
    // One index for three elements leaves the Posten without a number to replace.
    add("/Akte/Posten/Text", {1}, "kurz");
    EXPECT_THROW(order(), std::out_of_range);
}

}  // namespace
}  // namespace vesk::qov2
