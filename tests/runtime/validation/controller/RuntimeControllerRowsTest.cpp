/*
 * Checks the verdicts of RuntimeController that compare instances with each other: overlapping
 * periods, repeated rows, and gaps in the numbering of units, groups and rows. The blocks are
 * mostly filled by giving one value per child, where an empty text leaves that child without one.
 * Rejected values and filters are mixed in to show when a verdict drops out or becomes uncertain.
 * The search for repeated rows is called once per row and shares one cache between those calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/RepetitionNotUniqueErrorCache.h"
#include "tests/runtime/validation/References.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using namespace test_support;
using enum ValidType;

TEST(RuntimeControllerRows, PeriodsOverlapWhenTheyShareADay) {
    CheckedBlock block(
        perChild("Betreuung", {"01.01.2024-31.01.2024", "01.02.2024-29.02.2024", "x", "29.02.2024-05.03.2024"}) +
        std::vector<Value>{{"Zeitraum", "31.01.2024-31.01.2024"}, {"Name", "M"}});
    const RuntimeController& controller = block.controller();
    const FirstTwoRows filter;
    const auto later = references({"Betreuung@-2@1@2-5@1"});

    // Children 2 and 4 share 29.02.2024, and the rejected x of child 3 does not prevent the
    // verdict. The filter leaves children 1 and 2, whose periods touch on 31.01. and 01.02.
    // without sharing a day.
    EXPECT_EQ(controller.datesOverlap({}, children("Betreuung")), Satisfied);
    EXPECT_EQ(controller.datesOverlap({}, children("Betreuung", &filter)), NotSatisfied);
    EXPECT_EQ(controller.datesOverlap({}, std::array{children("Betreuung", &filter)[0], akte("Zeitraum")}),
              SatisfiedUncertain);
    EXPECT_THROW(controller.datesOverlap({}, std::array{akte("Name")}), std::runtime_error);

    EXPECT_EQ(controller.dateRangeOverlapsOthers({}, akte("Zeitraum"), children("Betreuung")), Satisfied);
    EXPECT_EQ(controller.dateRangeOverlapsOthers({}, akte("Zeitraum"), children("Betreuung", &filter)),
              SatisfiedUncertain);
    // Zeitraum is the single day 31.01.2024 and the first of the later periods starts the day
    // after. Saison has no value, so there is nothing to compare.
    EXPECT_EQ(controller.dateRangeOverlapsOthers({}, akte("Zeitraum"), later), NotSatisfied);
    EXPECT_EQ(controller.dateRangeOverlapsOthers({}, akte("Saison"), later), NotSatisfied);
    // The filter sits on the first reference here and holds back row 4, whose period would
    // otherwise share 29.02.2024 with child 2.
    EXPECT_EQ(controller.dateRangeOverlapsOthers({}, reference("Betreuung@-2@1@4-5@1", &filter), later), NotSatisfied);
}

TEST(RuntimeControllerRows, RowsAreEqualWhenTheirValuesAndTheirGapsAre) {
    SyntheticTables tables;
    // The rows below reach child 11, so the group must allow that many.
    tables.gruppe("/Akte/Kind").maxIndex = 11;
    const std::string period = "01.01.2024-31.01.2024";
    CheckedBlock block(perChild("Vorname", {"A", "A", "A", "B", "B", "A", "C", "C", "", "", "A"}) +
                           perChild("Alter", {"1", "2", "1", "", "", "1", "x", "x"}) +
                           perChild("Betreuung", {"", "", "", "", "", "", "", "", period, period}),
                       tables);
    const auto row = references({"Vorname@-2@1@e@1", "Alter@-2@1@e@1"});
    // The cache lives outside the loop because the calls for the single rows share it.
    RepetitionNotUniqueErrorCache cache;
    std::vector<std::int32_t> repeated;
    for (std::int32_t child = 1; child <= 11; ++child) {
        const IterationState state({kNoUsb, 1, child, 1});
        // The 2 is the position in the state that changes from row to row, here the child.
        if (block.controller().repetitionNotUnique(state, row, std::array<std::size_t, 1>{2}, cache, -1) == Satisfied) {
            repeated.push_back(child);
        }
    }
    // Children 1, 3 and 6 are A with 1; children 4 and 5 are B with the same gap. Child 2 differs
    // in its number, and child 11 has a gap where the others have 1. Equal rows do not count when
    // they contain a rejected value, as 7 and 8 do, or when all their compared fields are empty,
    // as in 9 and 10, which hold only a period.
    EXPECT_THAT(repeated, testing::ElementsAre(1, 3, 4, 5, 6));
    EXPECT_TRUE(cache.isFilled());

    const RowValues whole{{"A"}, {RationalNumber("1.0")}};
    const RowValues withGap{{"A"}, {std::nullopt}};
    // Numbers are compared by value, so 1.0 equals 1. A gap in the same place on both sides gives
    // equality with doubt, and a gap on one side makes the rows differ.
    EXPECT_EQ(RuntimeController::compareRows(whole, {{"A"}, {RationalNumber(1)}}), Satisfied);
    EXPECT_EQ(RuntimeController::compareRows(withGap, withGap), SatisfiedUncertain);
    EXPECT_EQ(RuntimeController::compareRows(whole, withGap), NotSatisfied);
}

TEST(RuntimeControllerRows, RowsMayLieInDifferentUsbUnits) {
    CheckedBlock block({{"Nr", "7", {1, 1}, 1}, {"Nr", "8", {1, 1}, 2}, {"Nr", "7", {1, 1}, 3}});
    RepetitionNotUniqueErrorCache cache;
    const auto atUsb = [&](std::int32_t usb) {
        return block.controller().repetitionNotUnique(IterationState({usb, 1, 1}), references({"Nr@e@1@1"}),
                                                      std::array<std::size_t, 1>{0}, cache, -1);
    };
    EXPECT_EQ(atUsb(2), NotSatisfied);
    EXPECT_EQ(atUsb(3), Satisfied);
}

TEST(RuntimeControllerRows, GapsAreJudgedByTheNumbersThatUsersSee) {
    CheckedBlock gaps({{"Nr", "1", {1, 1}, 1}, {"Nr", "1", {2, 1}, 3}, {"Nr", "x", {2, 1}, 1}});
    CheckedBlock sound({{"Nr", "1", {1, 1}, 1}, {"Nr", "1", {2, 1}, 1}, {"Nr", "1", {1, 1}, 2}});
    // The units of Anlage are numbered 1 and 3, so 2 is missing. A gap is reported with doubt, not
    // as certain.
    EXPECT_EQ(gaps.controller().hasUsbGaps("Anlage"), SatisfiedUncertain);
    EXPECT_EQ(sound.controller().hasUsbGaps("Anlage"), NotSatisfied);
    EXPECT_EQ(gaps.controller().hasUsbGaps("Akte"), NotSatisfied);

    EXPECT_EQ(gaps.controller().hasIndexGaps("Anlage", 2), SatisfiedUncertain);
    EXPECT_EQ(sound.controller().hasIndexGaps("Anlage", 1), NotSatisfied);
    EXPECT_EQ(sound.controller().hasIndexGaps("Anlage", 3), NotSatisfied);

    // The rejected x still makes the group at index 2 of unit 1 exist, so it is not missing.
    EXPECT_EQ(gaps.controller().contextMissing("Anlage", 1, 1), NotSatisfied);
    EXPECT_EQ(gaps.controller().contextMissing("Anlage", 1, 2), SatisfiedUncertain);
    EXPECT_EQ(gaps.controller().contextMissing("Anlage", 2, 1), NotSatisfied);
}

TEST(RuntimeControllerRows, RowsAreContiguousFromTheFirstOn) {
    // A missing row breaks the sequence as soon as a later one has a value, even a rejected one
    // such as the x in row 4. Without any row the verdict is not satisfied either.
    const std::pair<std::vector<std::string>, ValidType> cases[] = {{{"1", "1"}, SatisfiedUncertain},
                                                                    {{"1", "", "1"}, NotSatisfied},
                                                                    {{"1", "", "", "x"}, NotSatisfied},
                                                                    {{}, NotSatisfied}};
    for (const auto& [ages, expected] : cases) {
        CheckedBlock block(perChild("Alter", ages));
        EXPECT_EQ(block.controller().indicesContiguous({}, children("Alter")), expected);
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
