/*
 * Shows that the data store keeps one value per identifier, iterates in identifier order, and
 * answers absent or null identifiers with an empty text.
 */
#include <gmock/gmock.h>

#include "runtime/interfaces/data/DatenImpl.h"

namespace tolvarrules_54_0 {
namespace {

TEST(DatenImpl, KeepsTheFirstValueOfEachOccurrenceInIdentifierOrder) {
    DatenImpl daten;
    EXPECT_FALSE(daten.createIterator()->hasNext());

    const RtExternalIdentifier feld("A/B", 1, 1, kNoUsb);
    // Inserted out of order on purpose: the entry without a usb comes first, and the usb outranks
    // the index when sorting.
    daten.addWert(RtExternalIdentifier("A/B", 1, 1, 1), "other usb");
    daten.addWert(RtExternalIdentifier("A/B", 1, 2, kNoUsb), "other index");
    daten.addWert(feld, "first");
    daten.addWert(feld, "second");

    std::vector<std::string> werte;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        werte.push_back(it->getWert());
        EXPECT_EQ(daten.getWert(it->getIdentifier()), werte.back());
    }
    EXPECT_THAT(werte, testing::ElementsAre("first", "other index", "other usb"));

    const RtExternalIdentifier absent("A/C", 1, 1, kNoUsb);
    EXPECT_EQ(daten.getWert(&absent), "");
    EXPECT_EQ(daten.getWert(nullptr), "");
}

TEST(DatenImpl, WritesTheLocationWithTheIndicesThatItHas) {
    // With fewer indices than path parts, the last index goes to the last part and the gap stays
    // blank, so {1, 3} gives P[1], Q[] and R[3].
    const std::pair<RtExternalIdentifier, std::string> cases[] = {
        {{"P/Q/R", {1, 2, 3}, 4}, "/[4]/P[1]/Q[2]/R[3]"},
        {{"P/Q/R", {1, 2, 3}, kNoUsb}, "/[]/P[1]/Q[2]/R[3]"},
        {{"P/Q/R", {1, 3}, 4}, "/[4]/P[1]/Q[]/R[3]"},
        {{"P", {5, 6}, kNoUsb}, "/[]/P[5]"},
        {{"P/Q", {}, kNoUsb}, "/[]/P[]/Q[]"},
    };
    const DatenImpl daten;
    for (const auto& [feld, pfad] : cases) {
        EXPECT_EQ(daten.getPfad(&feld), pfad);
    }
    EXPECT_EQ(daten.getPfad(nullptr), "");
}

}  // namespace
}  // namespace tolvarrules_54_0
