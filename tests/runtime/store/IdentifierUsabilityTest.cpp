/*
 * Marks fields of a small store as faulty and asks which references remain usable. A reference
 * names its occurrence by index or by a key behind "#", which may itself come from another field.
 * Both the marks and the questions go through the same resolve, so a fault reported by key and a
 * question by index must meet at the same row.
 */
#include <gtest/gtest.h>

#include "runtime/store/IdentifierUsability.h"
#include "runtime/store/iteration/FieldReference.h"
#include "tests/support/SyntheticStore.h"

namespace tolvarrules_54_0 {
namespace {

class IdentifierUsabilityTest : public testing::Test {
protected:
    // Row 1 of Posten has the key A, row 2 the key B, and Name holds "B", so a key taken from Name
    // leads to row 2.
    IdentifierUsabilityTest() {
        data_.put("Art", {1, 1, 1}, "A");
        data_.put("Art", {1, 2, 1}, "B");
        data_.put("Name", {1, 1}, "B");
    }

    void markFaulty(std::string_view reference) { data_.store.addInternalIdentifier(resolve(reference)); }

    bool isUsable(std::string_view reference, bool withContainers = false) const {
        return isIdentifierUsable(resolve(reference), data_.store, withContainers);
    }

private:
    static RtInternalIdentifier resolve(std::string_view reference) {
        return FieldReference::parse(reference).resolveIdentifier(IterationState({kNoUsb}));
    }

    test_support::SyntheticStore data_;
};

TEST_F(IdentifierUsabilityTest, AFaultyFieldSpoilsItsContainersButNotItsNeighbours) {
    markFaulty("Betrag_1@-2@1@2@1");

    EXPECT_FALSE(isUsable("Betrag_1@-2@1@2@1"));
    EXPECT_TRUE(isUsable("Text@-2@1@2@1", true));
    EXPECT_TRUE(isUsable("/Akte/Posten@-2@1@2"));
    // Asked with its containers, row 2 is spoiled by the field inside it; row 1 stays usable.
    EXPECT_FALSE(isUsable("/Akte/Posten@-2@1@2", true));
    EXPECT_TRUE(isUsable("/Akte/Posten@-2@1@1", true));
}

TEST_F(IdentifierUsabilityTest, AKeyLeadsToTheOccurrenceThatIsTested) {
    markFaulty("Betrag_1@-2@1@2@1");

    EXPECT_TRUE(isUsable("Betrag_1@-2@1@-4@1#\"A\""));
    EXPECT_FALSE(isUsable("Betrag_1@-2@1@-4@1#\"B\""));
    EXPECT_FALSE(isUsable("Betrag_1@-2@1@-4@1#Name@-2@1@1"));
    // No row has the key C, so the fault in row 2 does not touch it.
    EXPECT_TRUE(isUsable("Betrag_1@-2@1@-4@1#\"C\""));
}

TEST_F(IdentifierUsabilityTest, AFaultReportedByKeySpoilsTheRowWithThatKeyOnly) {
    markFaulty("Betrag_1@-2@1@-4@1#\"B\"");
    // This key has no row; the mark must stick to C and not spread to other missing keys such as
    // D.
    markFaulty("Betrag_1@-2@1@-4@1#\"C\"");

    EXPECT_FALSE(isUsable("Betrag_1@-2@1@-4@1#\"B\""));
    EXPECT_FALSE(isUsable("Betrag_1@-2@1@2@1"));
    EXPECT_FALSE(isUsable("/Akte/Posten@-2@1@2", true));
    EXPECT_TRUE(isUsable("Betrag_1@-2@1@-4@1#\"A\""));
    EXPECT_TRUE(isUsable("Betrag_1@-2@1@-4@1#\"D\""));
}

TEST_F(IdentifierUsabilityTest, AFaultyKeySourceSpoilsWhatItChooses) {
    markFaulty("Code@-2@1@1");
    markFaulty("Text@-2@1@1@1");

    EXPECT_TRUE(isUsable("Betrag_1@-2@1@-4@1#Name@-2@1@1"));
    EXPECT_FALSE(isUsable("Betrag_1@-2@1@-4@1#Code@-2@1@1"));
    // The key source is itself chosen by a key: "A" leads to the Text in row 1, which is faulty.
    EXPECT_FALSE(isUsable("Betrag_1@-2@1@-4@1#Text@-2@1@-4@1#\"A\""));
}

TEST_F(IdentifierUsabilityTest, AFaultyIndexFieldSpoilsItsRowAndEveryMissingKey) {
    markFaulty("Art@-2@1@2@1");

    EXPECT_TRUE(isUsable("Betrag_1@-2@1@-4@1#\"A\""));
    EXPECT_FALSE(isUsable("Betrag_1@-2@1@-4@1#\"B\""));
    // The faulty Art might really have been C, so a key that is not found can no longer be relied
    // on. A is found in row 1 and stays usable.
    EXPECT_FALSE(isUsable("Betrag_1@-2@1@-4@1#\"C\""));
}

}  // namespace
}  // namespace tolvarrules_54_0
