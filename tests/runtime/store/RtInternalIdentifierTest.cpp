#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/IdentifierMatching.h"
#include "runtime/store/KeyHash.h"
#include "runtime/store/RtInternalIdentifier.h"
#include "tests/support/SyntheticModel.h"

namespace tolvarrules_54_0 {
namespace {

using Id = RtInternalIdentifier;

TEST(RtInternalIdentifier, OrderAndEqualityAgree) {
    const auto keyed = [](const SemanticIndexSpec& spec) { return Id("Kz95", {1, 2}, 1, "", spec); };
    const std::vector<Id> ascending{
        Id("Kz95", {9}, 3),
        Id("Kz95", {9, 9}, kNoUsb),
        Id("Kz95", {1, 1}, 1),
        Id("Kz10", {1, 2}, 1),
        Id("Kz95", {1, 2}, 1),
        keyed(SemanticIndexSpec(Id("Z", {1}, kNoUsb))),
        keyed(SemanticIndexSpec(Id("AA", {1}, kNoUsb))),
        keyed(SemanticIndexSpec("")),
        keyed(SemanticIndexSpec("1")),
        Id("Kzä", {1, 2}, 1),
        Id("Kz10_1", {1}, kNoUsb),
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << ' ' << j;
            EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << ' ' << j;
        }
    }
}

TEST(RtInternalIdentifier, TheHashFollowsChangesAndIgnoresTheColumn) {
    const Id plain("Kz35", {1, 1, 1, 1}, kNoUsb);
    EXPECT_EQ(hashRtInternalIdentifier(plain), 0xf04b13415b2d28c5);

    Id changed("Kz35", Indices{7, 2}, "Satz", SemanticIndexSpec());
    changed.setIndices({1, 1, 1, 1});
    EXPECT_EQ(changed, Id("Kz35", {1, 1, 1, 1}, 7));
    changed.setUsb(kNoUsb);
    EXPECT_EQ(changed, plain);
    EXPECT_FALSE(changed < plain || plain < changed);
}

TEST(RtInternalIdentifier, TheHashTakesInTheSemanticIndex) {
    // Worked out by hand from the combination of the parts.
    EXPECT_EQ(hashIndexVector(Indices{1}), 0xad2aca77e5cfd11d);
    EXPECT_EQ(hashRtInternalIdentifier(Id("Text", {1, kWildcardIndex, 1}, kNoUsb, "", SemanticIndexSpec("DE"))),
              0x17c1ee193e4f1f3e);
    const SemanticIndexSpec byField(Id("Code", {1, 1}, kNoUsb));
    EXPECT_EQ(hashRtInternalIdentifier(Id("Text", {1, kWildcardIndex, 1}, kNoUsb, "", byField)), 0x5d6b75a56388d743);
    // An identifier without one takes its part ready-made.
    EXPECT_EQ(kNoSemanticIndexHash, key_hash::ofNumber(hashSemanticIndexSpec(SemanticIndexSpec())));
}

TEST(RtInternalIdentifier, ACopyOutlivesTheOriginalWithItsKeySource) {
    const Id keySource("Code", {1, 1}, kNoUsb);
    const auto copy = Id("Text", {1, kWildcardIndex, 1}, kNoUsb, "", SemanticIndexSpec(keySource)).clone();
    EXPECT_EQ(*copy, Id("Text", {1, kWildcardIndex, 1}, kNoUsb, "", SemanticIndexSpec(keySource)));
    EXPECT_EQ(*copy->getSemanticIndexSpec().getIdentifier(), keySource);
}

TEST(RtInternalIdentifier, TheParentLosesOneElementAndKeepsAtLeastOneIndex) {
    EXPECT_EQ(parentContainerIdentifier(Id("C", {1, 3, 2}, 5), "/A/B/C"), Id("/A/B", {1, 3}, 5));
    EXPECT_EQ(parentContainerIdentifier(Id("/A/B", {4}, kNoUsb), "/A/B"), Id("/A", {4}, kNoUsb));
    EXPECT_EQ(parentContainerIdentifier(Id("B", {1, 2}, kNoUsb), "B"), Id("B", {1}, kNoUsb));
    EXPECT_EQ(parentContainerIdentifier(Id("/A", {1}, kNoUsb), "/A"), std::nullopt);
}

TEST(RtInternalIdentifier, AMissingIndexThrows) {
    const Id bare("B", {}, kNoUsb);
    EXPECT_THROW(bare.getLastIndex(), std::invalid_argument);
    EXPECT_THROW(parentContainerIdentifier(bare, "/A/B"), std::invalid_argument);
    EXPECT_THROW(replaceIndex(Id("B", {1}, kNoUsb), 1, 2), std::invalid_argument);
    EXPECT_THROW(Id("B", Indices{}, "", SemanticIndexSpec()), std::invalid_argument);
}

TEST(IdentifierMatching, ZeroInThePatternMatchesAnything) {
    const test_support::SyntheticModel model;
    const struct {
        Id pattern;
        Id other;
        bool plain;
        bool withMaxIndices;
    } cases[] = {
        {Id("Text", {0, 2, 0}, 0), Id("Text", {1, 2, 2}, 3), true, true},
        {Id("Text", {0, 2, 0}, 0), Id("Text", {1, 3, 2}, 3), false, false},
        {Id("Text", {0, 0, 0}, 1), Id("Text", {1, 1, 1}, 0), false, false},
        {Id("Text", {0, 0, 0}, 0), Id("Art", {1, 1, 1}, 1), false, false},
        {Id("Text", {0, 0, 0}, 0), Id("Text", {1, 1}, 1), false, false},
        // "Akte" cannot repeat, "Posten" can, and the model knows no fourth level.
        {Id("Text", {1, 1, 1}, 0), Id("Text", {0, 1, 1}, 1), false, true},
        {Id("Text", {1, 1, 1}, 0), Id("Text", {1, 0, 1}, 1), false, false},
        {Id("Text", {1, 1, 1, 1}, 0), Id("Text", {1, 1, 1, 0}, 1), false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(matches(test.pattern, test.other), test.plain);
        EXPECT_EQ(matchesWithMaxIndices(test.pattern, test.other, model.view()), test.withMaxIndices);
    }
}

TEST(IdentifierMatching, UnifyingFillsWhatThePatternLeavesOpen) {
    const Id pattern("A", {0, 2}, 0, "Satz", SemanticIndexSpec("x"));
    const Id unified = unifyIdentifiers(pattern, Id("B", {1, 2, 7}, 3)).value();
    EXPECT_EQ(unified, Id("A", {1, 2}, 3, "", SemanticIndexSpec("x")));
    EXPECT_EQ(unified.getColumn(), "Satz");

    EXPECT_EQ(unifyIdentifiers(unified, Id("B", {0, 0}, 0)), unified);
    EXPECT_EQ(unifyIdentifiers(unified, Id("B", {1, 2}, 4)), std::nullopt);
    EXPECT_EQ(unifyIdentifiers(pattern, Id("B", {1, 5}, 3)), std::nullopt);
    EXPECT_EQ(unifyIdentifiers(pattern, Id("B", {1}, 3)), std::nullopt);
}

}  // namespace
}  // namespace tolvarrules_54_0
