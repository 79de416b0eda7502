#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/iteration/FieldInstanceRange.h"
#include "runtime/store/iteration/MultiFieldInstanceIterator.h"
#include "tests/support/SyntheticStore.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

FieldReference field(std::string_view text) {
    return FieldReferenceBuilder().assign(FieldReference::parse(text)).setIsField(true).build();
}

std::string describe(const RtInternalIdentifier& identifier) {
    std::string text = identifier.getName();
    for (const std::int32_t index : identifier.getIndices()) {
        text += " " + std::to_string(index);
    }
    return text;
}

std::vector<std::string> walk(const FieldInstanceRange& range) {
    std::vector<std::string> occurrences;
    for (auto iterator = range.iterator(); iterator.hasNext();) {
        occurrences.push_back(describe(iterator.nextIdentifier()));
    }
    return occurrences;
}

std::vector<std::string> walk(MultiFieldInstanceIterator& iterator) {
    std::vector<std::string> occurrences;
    for (auto identifier = iterator.next(); !identifier.getName().empty(); identifier = iterator.next()) {
        occurrences.push_back(describe(identifier));
    }
    return occurrences;
}

TEST(FieldInstanceRangeTest, LimitsAFieldsOwnLevelByTheInnermostMaximum) {
    test_support::SyntheticStore data;
    data.put("Text", {1, 3, 2}, "x");

    FieldInstanceRange container(FieldReference::parse("/Akte/Posten@-2@1@1-999"));
    EXPECT_TRUE(container.limitLevels(data.store, 0));
    EXPECT_THAT(walk(container), ElementsAre("/Akte/Posten 1 1", "/Akte/Posten 1 2", "/Akte/Posten 1 3"));
    EXPECT_FALSE(container.limitLevels(data.store, 0));

    FieldInstanceRange texts(field("Text@-2@1@2-9@1-9"));
    EXPECT_TRUE(texts.limitLevels(data.store, 3));
    EXPECT_EQ(texts.getCombinationCount(), 16);
    EXPECT_TRUE(texts.limitLevels(data.store, 2));
    EXPECT_THAT(walk(texts), ElementsAre("Text 1 2 1", "Text 1 2 2", "Text 1 3 1", "Text 1 3 2"));
}

TEST(FieldInstanceRangeTest, LimitsTheUsbToTheData) {
    test_support::SyntheticStore data;
    data.store.insertWert({"Wert", {1, 1}, 2}, "1", "1");

    FieldInstanceRange range(field("Wert@1-5@1@1"));
    EXPECT_TRUE(range.limitUsbLevel(data.store));
    EXPECT_EQ(range.getCombinationCount(), 2);
    EXPECT_TRUE(range.coversSeveralUsbs());
    EXPECT_FALSE(range.isOpenLevel(3));

    range.pinLevel(0, 2);
    EXPECT_FALSE(range.coversSeveralUsbs());
    EXPECT_EQ(range.firstIdentifier().getUsb(), 2);
    EXPECT_THROW(range.pinLevel(3, 1), std::invalid_argument);
}

TEST(FieldInstanceRangeTest, ItsOccurrencesCarryColumnAndKey) {
    const IterationState state({-2, 1, -6}, "B");
    const FieldInstanceRange range(field("Art@-2@1@-6@1->Satz"), state);
    const auto occurrence = range.iterator().nextIdentifier();
    EXPECT_EQ(occurrence, RtInternalIdentifier("Art", {1, -4, 1}, kNoUsb, "", SemanticIndexSpec("B")));
    EXPECT_EQ(occurrence.getColumn(), "Satz");

    const RtInternalIdentifier keyedByCode("Art", {1, -4, 1}, kNoUsb, "",
                                           SemanticIndexSpec(RtInternalIdentifier("Code", {1, 1}, kNoUsb)));
    EXPECT_EQ(FieldInstanceRange(keyedByCode, state).firstIdentifier(), keyedByCode);
}

TEST(FieldInstanceRangeTest, RefusesWhatHasNoFirstOccurrence) {
    EXPECT_THROW(FieldInstanceRange(field("Notiz@-2@1@2-1")).firstIdentifier(), std::runtime_error);
    EXPECT_THROW(FieldInstanceRange(field("Art@-2@1@-6@1")).firstIdentifier(), std::invalid_argument);

    const auto nested = FieldReferenceBuilder().assign(field("Name@-2@1@1")).setUseEnclosingState(true).build();
    EXPECT_THROW(FieldInstanceRange(nested).firstIdentifier(), std::invalid_argument);
}

TEST(FieldInstanceRangeTest, OutlivesTheStateAndTheRangeItCameFrom) {
    struct LaterRows : IterationFilter {
        bool accept(const IterationState& state) const override {
            return state.getLastIndex() > state.requireEnclosing().getLastIndex();
        }
    } filter;
    const auto reference = FieldReferenceBuilder().assign(field("Notiz@-2@1@1-3")).setFilter(&filter).build();
    auto original = std::make_unique<FieldInstanceRange>(reference, IterationState({-2, 1, 1}));
    const FieldInstanceRange copy = *original;
    original.reset();

    EXPECT_THAT(walk(copy), ElementsAre("Notiz 1 2", "Notiz 1 3"));
}

MultiFieldInstanceIterator postenRows(const std::string& rows, const std::string& texts) {
    return {FieldReference::parse("/Akte/Posten@-2@1@" + rows),
            {field("Art@-2@1@1-3@1"), field("Text@-2@1@1-3@" + texts)},
            {}};
}

TEST(MultiFieldInstanceIteratorTest, WalksAllReferencesRowByRow) {
    auto iterator = postenRows("1-2", "1-2");
    EXPECT_THAT(walk(iterator),
                ElementsAre("Art 1 1 1", "Text 1 1 1", "Text 1 1 2", "Art 1 2 1", "Text 1 2 1", "Text 1 2 2"));
    EXPECT_THAT(walk(iterator), IsEmpty());
    EXPECT_FALSE(iterator.advance());
}

TEST(MultiFieldInstanceIteratorTest, ACopyContinuesAfterASkippedRowWithoutItsOriginal) {
    auto original = std::make_unique<MultiFieldInstanceIterator>(postenRows("1-3", "1"));
    original->next();
    EXPECT_TRUE(original->advance());
    original->next();
    MultiFieldInstanceIterator copy = *original;
    original.reset();

    EXPECT_THAT(walk(copy), ElementsAre("Text 1 2 1", "Art 1 3 1", "Text 1 3 1"));
}

TEST(MultiFieldInstanceIteratorTest, AResetLeavesOutWhatTheDataCannotHold) {
    test_support::SyntheticStore data;
    data.put("Text", {1, 200, 2}, "x");
    auto iterator = postenRows("1-999", "1-999");
    iterator.next();

    iterator.reset(data.store);

    EXPECT_EQ(iterator.getCombinationCount(), 200);
    EXPECT_THAT(walk(iterator),
                ElementsAre("Art 1 1 1", "Text 1 1 1", "Text 1 1 2", "Art 1 200 1", "Text 1 200 1", "Text 1 200 2"));
}

TEST(MultiFieldInstanceIteratorTest, NeedsARowAndReferencesAsDeepAsIt) {
    EXPECT_THROW(postenRows("2-1", "1"), std::runtime_error);
    EXPECT_THROW(postenRows("1@1@1", "1"), std::invalid_argument);
}

}  // namespace
}  // namespace tolvarrules_54_0
