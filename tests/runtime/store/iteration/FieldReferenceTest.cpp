/*
 * Pins down how a textual field reference is parsed, resolved and ordered. A text such as F@-2@1@e
 * becomes a list of layers, the first for the usb and the others for the indices.
 * resolveIdentifier combines these layers with an IterationState into one occurrence, while
 * iterationSpace turns them into lower and upper bounds to walk. Builder cases derive new
 * references from parsed ones, and the last case goes straight from a state to an identifier.
 */
#include <stdexcept>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/iteration/FieldReference.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

SemanticIndexSpec key(std::string text) {
    return SemanticIndexSpec(std::move(text));
}

TEST(FieldReferenceTest, ReadsTheTextForm) {
    // A single number n becomes the layer {n, n} and e becomes {-1, -1}. The blanks around the
    // name are dropped, and the arrow inside the quoted key must not be taken for the start of a
    // column.
    const auto reference = FieldReference::parse(" Art@1-3@2@e@-4@-6@1-5 ->Satz#\"B->C\"");
    EXPECT_EQ(reference.getName(), "Art");
    EXPECT_THAT(reference.getAllLayers(), ElementsAre(LayerSpec{1, 3}, LayerSpec{2, 2}, LayerSpec{-1, -1},
                                                      LayerSpec{-4, -4}, LayerSpec{-6, -6}, LayerSpec{1, 5}));
    EXPECT_EQ(reference.getColumn(), "Satz");
    EXPECT_EQ(reference.getSemanticTemplate().resolve({}), key("B->C"));
    EXPECT_TRUE(reference.isRepeatable());
    EXPECT_FALSE(reference.isField());
    EXPECT_FALSE(reference.isEmpty());
    // Six layers are listed above, yet 5 is already out of range here: getLayer does not number
    // all the entries of getAllLayers.
    EXPECT_THROW(reference.getLayer(5), std::out_of_range);
}

TEST(FieldReferenceTest, RejectsMalformedTexts) {
    // A text without layers, with a column before its layers, or with a key field that has no
    // layers of its own fails on its structure.
    for (const char* text : {"", "Name", "Name->a@1", "Name@-2@-4#Code"}) {
        EXPECT_THROW(FieldReference::parse(text), std::invalid_argument) << text;
    }
    // Here the structure holds but a layer is no acceptable number. Although e is stored as -1,
    // the text form -1 is refused; 2147483648 is one more than a 32-bit index can hold.
    for (const char* text : {"Name@", "Name@-1", "Name@-2@3-", "Name@-2@ 1", "Name@-2@x", "Name@-2@2147483648"}) {
        EXPECT_THROW(FieldReference::parse(text), boost::bad_lexical_cast) << text;
    }
}

TEST(FieldReferenceTest, ResolvesToOneOccurrenceAndKnowsWhetherTheStateMatters) {
    // Level 0 of the state is the usb 5, levels 1 and 2 are the indices 7 and 9, and K is the key
    // of the state.
    const IterationState state({5, 7, 9}, "K");
    const SemanticIndexSpec valueOfCode(RtInternalIdentifier("Code", {7, 1}, kNoUsb));
    // An open layer takes the state's value of its own level, so F@-2@1@e gives {1, 9}. Both -4
    // and -6 come out as -4 and take the key K unless the reference names its own key. isFixed
    // holds only where nothing depends on the state, hence true for the quoted key B and false for
    // K. A range in the usb layer resolves to its lower end, 2 for 2-3.
    const struct {
        const char* text;
        RtInternalIdentifier expected;
        bool isFixed;
    } cases[] = {
        {"F@-2@1@2", {"F", {1, 2}, kNoUsb}, true},
        {"F@-2@1@e", {"F", {1, 9}, kNoUsb}, false},
        {"F@e@1@1", {"F", {1, 1}, 5}, false},
        {"F@2-3@1", {"F", {1}, 2}, false},
        {"F@-6@1", {"F", {1}, -4}, true},
        {"F@-2@-6@1", {"F", {-4, 1}, kNoUsb, "", key("K")}, false},
        {"F@-2@-4@1", {"F", {-4, 1}, kNoUsb, "", key("K")}, false},
        {"F@-2@-4@1->Satz#\"B\"", {"F", {-4, 1}, kNoUsb, "Satz", key("B")}, true},
        {"F@-2@-4@1#", {"F", {-4, 1}, kNoUsb, "", key("")}, true},
        {"F@-2@-4@1#Code@-2@e@1", {"F", {-4, 1}, kNoUsb, "", valueOfCode}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const auto reference = FieldReference::parse(test.text);
        EXPECT_EQ(reference.resolveIdentifier(state), test.expected);
        // The column needs its own comparison, because identifiers that differ only in the column
        // count as equal.
        EXPECT_EQ(reference.resolveIdentifier(state).getColumn(), test.expected.getColumn());
        EXPECT_EQ(reference.getFixedIdentifier() != nullptr, test.isFixed);
    }
    // A key taken from a field resolves to none at an empty state even with literal layers,
    // whereas a quoted key needs no state.
    EXPECT_TRUE(SemanticIndexTemplate::parse("Code@-2@1@1").resolve({}).isNone());

    // A literal template that holds no key does not hide the key of the state, so K still comes
    // through.
    const auto literalWithoutKey = FieldReferenceBuilder()
                                       .assign(FieldReference::parse("F@-2@-4@1"))
                                       .setSemanticTemplate(SemanticIndexTemplate(SemanticIndexSpec()))
                                       .build();
    EXPECT_EQ(literalWithoutKey.resolveIdentifier(state).getSemanticIndexSpec(), key("K"));
}

TEST(FieldReferenceTest, RefusesToResolveRangesAndMissingIndices) {
    const IterationState state({-2, 1});
    EXPECT_THAT([&] { FieldReference::parse("F@-2@1-3").resolveIdentifier(state); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("Internal error: the method must not be called for repeatable templates!")));

    // The open layer sits at level 2, but the state ends at level 1, so there is no value to fill
    // in.
    const auto tooDeep = FieldReference::parse("F@-2@1@e");
    const auto insufficient = ThrowsMessage<std::invalid_argument>(
        StrEq("given iteration state is insufficient to resolve all iterations in given layer spec"));
    EXPECT_THAT([&] { tooDeep.resolveIdentifier(state); }, insufficient);
    EXPECT_THAT([&] { tooDeep.iterationSpace(state); }, insufficient);
    EXPECT_THROW(startEndIndicesToLayerSpecs({1}, {1, 2}), std::invalid_argument);
}

TEST(FieldReferenceTest, ItsSpaceTakesOpenLayersFromTheState) {
    // The open layer at level 2 receives 2, the state's index at that level, as both lower and
    // upper bound; the 4 at level 1 is ignored because that layer has its own range.
    const auto space = FieldReference::parse("F@-2@1-3@e@1-2").iterationSpace(IterationState({-2, 4, 2}));
    EXPECT_THAT(space.getFrom(), ElementsAre(-2, 1, 2, 1));
    EXPECT_THAT(space.getTo(), ElementsAre(-2, 3, 2, 2));
}

TEST(FieldReferenceTest, CanBeResolvedAtTheEnclosingState) {
    const auto reference =
        FieldReferenceBuilder().assign(FieldReference::parse("F@-2@e")).setUseEnclosingState(true).build();
    // The indices 3 and 8 differ so that the result shows which of the two states was read.
    const IterationState outer({-2, 3});
    const IterationState inner({-2, 8}, "", &outer);

    EXPECT_THAT(reference.resolveIdentifier(inner).getIndices(), ElementsAre(3));
    EXPECT_THAT(reference.iterationSpace(inner).getFrom(), ElementsAre(-2, 3));
    // The outer state has no enclosing state itself, so there is nothing to resolve against and
    // both calls must throw.
    EXPECT_THROW(reference.resolveIdentifier(outer), std::invalid_argument);
    EXPECT_THROW(reference.iterationSpace(outer), std::invalid_argument);
}

TEST(FieldReferenceTest, ABuilderDerivesAReferenceButKeepsItsOwnKey) {
    // The key A set before assign survives it, although the assigned reference brings the key B.
    // fixOpenLayers(6) closes the open index layer but leaves the usb layer open, which is why the
    // usb 3 still comes from the state.
    const auto fixed = FieldReferenceBuilder()
                           .setSemanticText("A")
                           .assign(FieldReference::parse("F@e@e@-4@2->Satz#\"B\""))
                           .fixOpenLayers(6)
                           .build();
    EXPECT_EQ(fixed.resolveIdentifier(IterationState({3})), RtInternalIdentifier("F", {6, -4, 2}, 3, "", key("A")));
    EXPECT_EQ(fixed.getColumn(), "Satz");

    const auto field = fieldReferenceFromIdentifier({"Name", {1, 1}, kNoUsb});
    EXPECT_TRUE(FieldReferenceBuilder().assign(field).build().isField());
    EXPECT_FALSE(fieldReferenceFromIdentifier({"/Akte", {1}, kNoUsb}).isField());

    // The new layer goes behind the existing ones. With literal layers throughout, a default state
    // is enough to resolve.
    auto builder = FieldReferenceBuilder().assign(field);
    EXPECT_THAT(builder.addLayer(4).build().resolveIdentifier({}).getIndices(), ElementsAre(1, 1, 4));
}

TEST(FieldReferenceTest, OrdersByNameLayersKeyAndColumn) {
    // Each neighbour differs in the part that decides. A@1@2 precedes A@1-2@1 because the first
    // layer outweighs the second, and the entry with column Z precedes those with a key, so the
    // key weighs more than the column.
    std::vector<FieldReference> ascending{FieldReference()};
    for (const char* text : {"A@1@2", "A@1-2@1", "A@1-2@1@1", "A@1-2@1@1->Z", "A@1-2@1@1#K@1", "A@1-2@1@1#K@2",
                             "A@1-2@1@1#\"A\"", "A@1-2@1@1#\"B\"", "B@-2"}) {
        ascending.push_back(FieldReference::parse(text));
    }
    for (std::size_t left = 0; left < ascending.size(); ++left) {
        for (std::size_t right = 0; right < ascending.size(); ++right) {
            // Comparing every pair, including an entry with itself, also proves that the order is
            // strict.
            EXPECT_EQ(ascending[left] < ascending[right], left < right) << left << " " << right;
        }
    }
}

TEST(FieldReferenceTest, OnlyASemanticLevelGivesAnIdentifierTheKeyOfItsState) {
    // The level -6 becomes the index -4 and brings the key X along. A plain -4 in the state, as
    // further below, yields no key even though the state has one.
    const IterationState keyed({-2, 1, -6, 3}, "X");
    EXPECT_EQ(identifierFromState("F", keyed), RtInternalIdentifier("F", {1, -4, 3}, kNoUsb, "", key("X")));
    EXPECT_EQ(identifierFromStateWithSpec("F", keyed, "", key("Y")).getSemanticIndexSpec(), key("Y"));
    EXPECT_EQ(identifierFromState("F", IterationState({2, -4}, "X")), RtInternalIdentifier("F", {-4}, 2));
    EXPECT_THROW(identifierFromState("F", {}), std::invalid_argument);
}

}  // namespace
}  // namespace tolvarrules_54_0
