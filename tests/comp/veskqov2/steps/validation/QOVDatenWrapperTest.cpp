/*
 * Checks that the wrappers read through to the block they are built on and throw on a write. The
 * block is therefore filled before it is wrapped.
 */
#include <gtest/gtest.h>

#include "comp/veskqov2/steps/validation/QOVDatenWrapper.h"
#include "tests/support/SyntheticModel.h"

namespace vesk::qov2 {
namespace {

TEST(QOVDatenWrapper, AnswersForTheBlockGivesContainersAValueAndRefusesChanges) {
    const test_support::SyntheticModel model;
    const QOVIdentifier name("/Akte/Name", {1, 1});
    const QOVIdentifier kind("/Akte/Kind", {1, 2});
    QOVDaten block("/Nutzdaten[1]");
    block.addWert(name, "Muster");
    QOVDatenWrapper wrapper(block, model.datenart());

    EXPECT_EQ(wrapper.getWert(&name), "Muster");
    // The block holds no value for this identifier; the "x" comes from the wrapper.
    EXPECT_EQ(wrapper.getWert(&kind), "x");
    EXPECT_EQ(wrapper.getWert(nullptr), "");
    // The indices {1, 2} go to the path elements in order, behind the block's own path.
    EXPECT_EQ(wrapper.getPfad(&kind), "/Nutzdaten[1]/Akte[1]/Kind[2]");
    EXPECT_EQ(wrapper.createIterator()->getWert(), "Muster");
    EXPECT_THROW(wrapper.addWert(name, "Anders"), std::runtime_error);
}

TEST(QOVDatenWrapper, TheVorsatzOfATaxReturnIsReadOnly) {
    const test_support::SyntheticModel model;
    QOVErklDaten block;
    block.setAbsOrt("Ulm");
    QOVErklDatenWrapper wrapper(block, model.datenart());

    EXPECT_EQ(wrapper.getAbsOrt(), "Ulm");
    EXPECT_THROW(wrapper.setAbsOrt("Bonn"), std::runtime_error);
}

}  // namespace
}  // namespace vesk::qov2
