/*
 * Checks that EBilanzDaten presents data stored under external names through identifiers with
 * coded names. Queries by coded name must reach the stored value and path, and the adapter itself
 * refuses new values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/meta/ebilanz/EBilanzDaten.h"

namespace tolvarrules_54_0 {
namespace {

class EBilanzDatenTest : public testing::Test {
protected:
    // Runs after the adapter is constructed, so the adapter has to see values added to daten
    // later.
    EBilanzDatenTest() { daten.addWert(external, "7"); }

    const RtExternalIdentifier external{"/a:b.c/d.e", 1, 2, 3};
    // The coded form of the name above: ":" becomes "__co" and "." becomes "__pt".
    const RtExternalIdentifier code{"/a__cob__ptc/d__pte", 1, 2, 3};
    DatenImpl daten;
    EBilanzIdentifierMap identifiers;
    EBilanzDaten adapter{daten, identifiers};
};

TEST_F(EBilanzDatenTest, BothFormsOfANameMeetInOneOccurrence) {
    const IIdentifier* walked = adapter.createIterator()->getIdentifier();
    EXPECT_EQ(RtExternalIdentifier(*walked), code);
    EXPECT_EQ(walked, &identifiers.getEBilanzIdentifier(code));
    EXPECT_EQ(adapter.getWert(&code), "7");
    EXPECT_EQ(adapter.getPfad(&code), daten.getPfad(&external));

    // Each differs from the stored occurrence in one index, which is enough to find nothing.
    for (const RtExternalIdentifier& other :
         {RtExternalIdentifier(code.getName(), 1, 1, 3), RtExternalIdentifier(code.getName(), 1, 2, 1)}) {
        EXPECT_EQ(adapter.getWert(&other), "");
    }
    const auto copy = walked->clone();
    // The map returns an identifier that already has its own form as it is, without replacing it
    // by the stored one.
    EXPECT_EQ(&identifiers.getEBilanzIdentifier(*copy), copy.get());
}

TEST_F(EBilanzDatenTest, NullHasNoValueAndNothingCanBeAdded) {
    EXPECT_EQ(adapter.getWert(nullptr), "");
    EXPECT_EQ(adapter.getPfad(nullptr), "");
    EXPECT_THAT([&] { adapter.addWert(code, "8"); },
                testing::ThrowsMessage<std::runtime_error>("EBilanzDaten::addWert(): not allowed"));
}

}  // namespace
}  // namespace tolvarrules_54_0
