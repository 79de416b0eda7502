/*
 * Checks how RuntimeController judges whether fields and groups hold a value when instances are
 * absent, rejected, filtered, or chosen by state or key. The tests build a CheckedBlock from a few
 * values, turn reference texts into references and compare the verdicts. Many go through one
 * compact string that sets five presence verdicts beside the count, so that answers which
 * contradict each other stand out. In a reference text the USB unit follows the field name, then
 * come the indices or ranges by level; e is taken from the iteration state, and a key may follow
 * after #.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/iteration/FieldInstanceRange.h"
#include "tests/runtime/validation/References.h"
#include "tests/runtime/values/RuleValues.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::CheckedBlock;
using test_support::SyntheticTables;
using enum ValidType;

/// The codes of allPresent, anyPresent, allEmpty, anyEmpty and partiallyPresent, then the count with its flags.
std::string answers(const RuntimeController& controller, FieldReferences list, const IterationState& state = {}) {
    // Digit 0 is satisfied, 1 satisfied but uncertain, 2 not satisfied. So "20211 1 L" reads: not
    // all present, some present, not all empty, some empty with doubt, partly present with doubt,
    // and one value counted with the flag L.
    std::string text;
    for (const ValidType result :
         {controller.allPresent(state, list), controller.anyPresent(state, list), controller.allEmpty(state, list),
          controller.anyEmpty(state, list), controller.partiallyPresent(state, list)}) {
        text += std::to_string(static_cast<int>(result));
    }
    return text + " " + show(controller.countPresent(state, list));
}

struct PresenceCase {
    std::vector<std::string> references;
    std::string expected;
};

// A filter is attached to the references of every case; null leaves them unfiltered. The reference
// texts are printed on failure because one call runs many cases under a single test name.
void expectAnswers(CheckedBlock& block, const std::vector<PresenceCase>& cases,
                   const IterationFilter* filter = nullptr) {
    for (const PresenceCase& entry : cases) {
        EXPECT_EQ(answers(block.controller(), references(entry.references, filter)), entry.expected)
            << testing::PrintToString(entry.references);
    }
}

TEST(RuntimeControllerPresence, ARejectedValueIsNeitherPresentNorEmpty) {
    CheckedBlock block({{"Name", "Meier"}, {"Anzahl", "viele"}});
    const std::string present = "Name@-2@1@1";
    const std::string absent = "Code@-2@1@1";
    const std::string rejected = "Anzahl@-2@1@1";
    // The empty list counts as all present, since nothing in it is missing, but as all empty only
    // with doubt. An absent value answers the emptiness questions with 1. A rejected one answers 2
    // to all five and turns the count into 0 I, even beside a present value that would count as 1.
    expectAnswers(block, {{{}, "02122 0"},
                          {{present}, "00222 1"},
                          {{absent}, "22112 0 L"},
                          {{rejected}, "22222 0 I"},
                          {{absent, present}, "20211 1 L"},
                          {{rejected, present}, "20222 0 I"},
                          {{rejected, absent}, "22212 0 I"}});
}

TEST(RuntimeControllerPresence, ARangeIsJudgedByAllItsDeclaredInstances) {
    CheckedBlock block(
        {{"Alter", "7", {1, 1, 1}}, {"Alter", "9", {1, 2, 1}}, {"Notiz", "a", {1, 3}}, {"Wert", "1.00", {2, 1}, 3}});
    // An instance in the range without a value counts as empty, so two ages out of five are partly
    // present, while the range 1-2 is fully present. A group is present through a field inside it:
    // of the children 2-5 only child 2 has one. The last range spans three USB units times two
    // indices, six instances of which one is filled.
    expectAnswers(block, {{{"Alter@-2@1@1-2@1"}, "00222 2"},
                          {{"Alter@-2@1@1-5@1"}, "20211 2 L"},
                          {{"Vorname@-2@1@1-5@1"}, "22112 0 L"},
                          {{"/Akte/Kind@-2@1@2-5"}, "20211 1 L"},
                          {{"Notiz@-2@1@1-3"}, "20211 1 L"},
                          {{"Wert@1-3@1-2@1"}, "20211 1 L"}});
}

TEST(RuntimeControllerPresence, RangesTooLargeToCountStillHaveRoomForMore) {
    CheckedBlock block({{"Menge", "1"}}, {});
    // Listed twice, the same range yields the count 2, because the one present value is counted
    // through each reference. For the second case a 32-bit product would wrap to 0 and hide the
    // empty instances; the verdict has to stay partly present.
    const std::string huge = "Menge@-2@1-2147483647@1-2147483647@1-2147483647@1";
    // The second has 2^32 instances.
    expectAnswers(block, {{{huge, huge}, "20211 2 L"}, {{"Menge@-2@1@1-65536@1-65536@1"}, "20211 1 L"}});
}

TEST(RuntimeControllerPresence, WhatAFilterLetsThroughIsUncertain) {
    CheckedBlock block({{"Alter", "7", {1, 1, 1}}, {"Alter", "9", {1, 2, 1}}, {"Alter", "4", {1, 4, 1}}});
    const FirstTwoRows filter;
    // The filter lets rows 1 and 2 through, and both are filled. That makes all present with
    // doubt, where the same range without a filter gives 20211, since the empty rows 3 and 5 no
    // longer take part. A range without any value answers as it does unfiltered.
    expectAnswers(block,
                  {{{"Alter@-2@1@1-5@1"}, "11222 2 LS"},
                   {{"Vorname@-2@1@1-5@1"}, "22112 0 L"},
                   // Only the count asks the filter of a reference that is not repeatable.
                   {{"Alter@-2@1@4@1"}, "00222 0 L"}},
                  &filter);
}

TEST(RuntimeControllerPresence, AContainerAroundARejectedValueIsNotEmpty) {
    const std::vector<test_support::Value> values{
        {"Alter", "x", {1, 1, 1}}, {"Vorname", "Ida", {1, 2, 1}}, {"Alter", "x", {1, 2, 1}}};
    CheckedBlock block(values);
    // Child 1 holds nothing but a rejected value, so it is neither present nor empty. In child 2
    // the valid Vorname makes the group present, and the rejected Alter beside it does not spoil
    // that or the count.
    expectAnswers(block, {{{"/Akte/Kind@-2@1@1"}, "22222 0 I"},
                          {{"/Akte/Kind@-2@1@2"}, "00222 1"},
                          {{"/Akte/Kind@-2@1@3"}, "22112 0 L"},
                          {{"Vorname@-2@1@2@1"}, "00222 1"}});

    SyntheticTables withoutContainers;
    // With this switch off, the group around a rejected value is judged like one without data:
    // 22112 instead of 22222 for the same values.
    withoutContainers.datenart.w29dv = false;
    CheckedBlock plain(values, withoutContainers);
    expectAnswers(plain, {{{"/Akte/Kind@-2@1@1"}, "22112 0 L"}});
}

TEST(RuntimeControllerPresence, AFaultElsewhereChangesNoAnswer) {
    // A block without faults takes a shorter way to each answer than one with a fault.
    const std::vector<test_support::Value> values{{"Name", "Meier"},
                                                  {"Alter", "7", {1, 1, 1}},
                                                  {"Alter", "9", {1, 2, 1}},
                                                  {"Vorname", "Ida", {1, 2, 1}},
                                                  {"Art", "A", {1, 1, 1}},
                                                  {"Art", "B", {1, 2, 1}},
                                                  {"Betrag_1", "5.00", {1, 2, 1}}};
    CheckedBlock clean(values);
    CheckedBlock faulty(values + std::vector<test_support::Value>{{"Anzahl", "viele"}});
    // Both assertions guard the point of the test: without them the two blocks could take the same
    // way and the comparison would prove nothing.
    ASSERT_FALSE(clean.store().hasFaults());
    ASSERT_TRUE(faulty.store().hasFaults());
    const std::vector<std::vector<std::string>> cases = {{"Name@-2@1@1"},         {"Code@-2@1@1"},
                                                         {"Alter@-2@1@1-5@1"},    {"Vorname@-2@1@1-5@1", "Name@-2@1@1"},
                                                         {"/Akte/Kind@-2@1@1-5"}, {"Betrag_1@-2@1@-4@1#\"B\""}};
    // The answers are compared with each other and not with fixed codes, so this loop finds a
    // difference between the two ways but not a mistake common to both. The added fault lies in
    // Anzahl, which none of the references names.
    for (const auto& texts : cases) {
        const auto list = references(texts);
        EXPECT_EQ(answers(faulty.controller(), list), answers(clean.controller(), list))
            << testing::PrintToString(texts);
        EXPECT_EQ(show(faulty.controller().lastPresentIndex({}, list)),
                  show(clean.controller().lastPresentIndex({}, list)))
            << testing::PrintToString(texts);
    }
}

TEST(RuntimeControllerPresence, TheStateOrAKeyChoosesTheInstance) {
    CheckedBlock block({{"Art", "A", {1, 1, 1}}, {"Art", "B", {1, 2, 1}}, {"Betrag_1", "5.00", {1, 2, 1}}});
    const auto ofState = references({"Betrag_1@-2@1@e@1"});
    // The third number of the state replaces the e. Child 1 has no Betrag_1 and reads as absent;
    // child 2 has 5.00 and is present.
    EXPECT_EQ(answers(block.controller(), ofState, IterationState({kNoUsb, 1, 1})), "22112 0 L");
    EXPECT_EQ(answers(block.controller(), ofState, IterationState({kNoUsb, 1, 2})), "00222 1");
    // The key is matched against Art: "B" stands in child 2, whose Betrag_1 is filled. "C" matches
    // no child, and the reference then reads as absent rather than failing.
    expectAnswers(block, {{{"Betrag_1@-2@1@-4@1#\"B\""}, "00222 1"}, {{"Betrag_1@-2@1@-4@1#\"C\""}, "22112 0 L"}});
}

TEST(RuntimeControllerPresence, ARangeIsLimitedToTheUsbsOfItsOwnGroupAndToTheIndicesInTheData) {
    CheckedBlock block({{"Wert", "1.00", {1, 1}, 1}, {"Wert", "2.00", {1, 1}, 3}, {"Text", "a", {1, 3, 2}}});
    const RuntimeController& controller = block.controller();
    // The range is changed in place by limitToData, whose result tells whether it became smaller.
    // The size has to be taken after that call.
    const auto sizeAfterLimit = [&](std::string_view text, bool lowered) {
        FieldInstanceRange range(reference(text));
        EXPECT_EQ(controller.limitToData(range), lowered) << text;
        return range.getCombinationCount();
    };
    // Nine units shrink to the two that hold Wert, and nine indices to the single one in use,
    // which leaves 2 times 1.
    EXPECT_EQ(sizeAfterLimit("Wert@1-9@1-9@1", true), 2);
    EXPECT_EQ(sizeAfterLimit("Wert@1-2@1@1", false), 2);
    // Name is stored without a USB unit, so its nine units collapse to one.
    EXPECT_EQ(sizeAfterLimit("Name@1-9@1@1", true), 1);
    // The limit is the highest index at each level, not the number of filled instances: the one
    // Text at 3 and 2 leaves 3 times 2 combinations.
    EXPECT_EQ(sizeAfterLimit("Text@-2@1@1-9@1-9", true), 6);
    EXPECT_EQ(sizeAfterLimit("/Akte/Posten@-2@1@1-9", true), 3);
    // Positions count from zero. Position 1 reaches 3 through Text, and a position that no value
    // has still gives 1, so a product of counts does not become zero.
    EXPECT_EQ(controller.getInstanceCount(1), 3);
    EXPECT_EQ(controller.getInstanceCount(7), 1);
}

TEST(RuntimeControllerPresence, WalksOverARangeTellPresentFromNotEmpty) {
    CheckedBlock block({{"Vorname", "Ida", {1, 2, 1}}, {"Alter", "x", {1, 2, 1}}});
    FieldInstanceRange names(reference("Vorname@-2@1@1-5@1"));
    FieldInstanceRange ages(reference("Alter@-2@1@1-5@1"));
    FieldInstanceRange periods(reference("Betreuung@-2@1@1-5@1"));
    // Both walks look at child 2. Ida is present, while the rejected x is not present and yet not
    // empty either. Betreuung has no data at all and fails the weaker question too.
    EXPECT_TRUE(block.controller().anyInstancePresent(names));
    EXPECT_FALSE(block.controller().anyInstancePresent(ages));
    EXPECT_TRUE(block.controller().anyInstanceNotEmpty(ages));
    EXPECT_FALSE(block.controller().anyInstanceNotEmpty(periods));
}

TEST(RuntimeControllerPresence, AGroupExistsByIndexAndUsb) {
    CheckedBlock block({{"Wert", "1.00", {1, 1}, 1}, {"Wert", "2.00", {2, 1}, 2}});
    // A 0 leaves the index or the unit open. Index 2 and unit 1 each exist, but not together, so
    // the last case is not satisfied.
    const struct {
        std::int32_t index;
        std::int32_t usb;
        ValidType expected;
    } cases[] = {{0, 0, Satisfied},    {2, 0, Satisfied}, {3, 0, NotSatisfied}, {0, 2, Satisfied},
                 {0, 3, NotSatisfied}, {2, 2, Satisfied}, {2, 1, NotSatisfied}};
    for (const auto& entry : cases) {
        EXPECT_EQ(block.controller().contextExists("Anlage", entry.index, entry.usb), entry.expected)
            << entry.index << " in " << entry.usb;
    }
    // With both places open the group still needs data, and the block holds values of Anlage
    // alone.
    EXPECT_EQ(block.controller().contextExists("Akte", kAnyIndex, kAnyIndex), NotSatisfied);
}

TEST(RuntimeControllerPresence, AGroupIsFoundByItsKey) {
    SyntheticTables tables;
    // The tables have to name Nr as the index field before the block is built from them; the key
    // lookups below compare against its values 7 and 8.
    tables.gruppe("/Anlage").indexFelder = "Nr";
    tables.feld("Nr").indexField = true;
    CheckedBlock block({{"Nr", "7", {1, 1}, 1}, {"Nr", "8", {2, 1}, 1}, {"Anzahl", "8"}}, tables);
    const RuntimeController& controller = block.controller();
    const IterationState atEight({1, kSemanticLevel}, "8");
    const IterationState atNine({1, kSemanticLevel}, "9");

    // For the semantic level the key comes from the state: 8 is found at index 2, 9 nowhere. A
    // state without a key leaves the level unresolved and hands it back.
    EXPECT_EQ(controller.resolveIndex("Anlage", kSemanticLevel, atEight, {}), 2);
    EXPECT_EQ(controller.resolveIndex("Anlage", kSemanticLevel, atNine, {}), kNoSuchIndex);
    EXPECT_EQ(controller.resolveIndex("Anlage", kSemanticLevel, {}, {}), kSemanticLevel);
    // For a wildcard the key comes from the reference and the one in the state is ignored. It may
    // be a literal, or a field whose value is read: Anzahl holds 8, which leads to index 2. A
    // reference without a key keeps the wildcard, although the state carries a key that would
    // match.
    EXPECT_EQ(controller.resolveIndex("Anlage", kWildcardIndex, atNine, reference("Wert@1@-4@1#\"7\"")), 1);
    EXPECT_EQ(controller.resolveIndex("Anlage", kWildcardIndex, atNine, reference("Wert@1@-4@1#Anzahl@-2@1@1")), 2);
    EXPECT_EQ(controller.resolveIndex("Anlage", kWildcardIndex, atEight, reference("Wert@1@-4@1")), kWildcardIndex);
    EXPECT_EQ(controller.contextExistsAt("Anlage", kSemanticLevel, 1, atEight, {}), Satisfied);
    EXPECT_EQ(controller.contextExistsAt("Anlage", kSemanticLevel, 1, atNine, {}), NotSatisfied);
}

TEST(RuntimeControllerPresence, ContradictingUsbIndexFieldsKeepARuleFromRunning) {
    SyntheticTables tables;
    tables.gruppe("/Anlage").usbIndexFeld = "/Anlage/Nr";
    // Each unit has its own number in the field named as USB index. In the second block both units
    // carry 1, so the check fails and also writes a line to the log.
    CheckedBlock sound({{"Nr", "1", {1, 1}, 1}, {"Nr", "2", {1, 1}, 2}}, tables);
    EXPECT_TRUE(sound.controller().checkUsbIndexFields());

    CheckedBlock twice({{"Nr", "1", {1, 1}, 1}, {"Nr", "1", {1, 1}, 2}}, tables);
    EXPECT_FALSE(twice.controller().checkUsbIndexFields());
    EXPECT_THAT(twice.logger().lines, testing::Contains(testing::HasSubstr("nicht alle USB Index Felder")));
}

TEST(RuntimeControllerPresence, AFilledRowAfterAnEmptyOneIsOutOfOrder) {
    CheckedBlock block({{"Alter", "7", {1, 1, 1}}, {"Alter", "9", {1, 3, 1}}, {"Vorname", "Ida", {1, 4, 1}}});
    const auto row = references({"Vorname@-2@e@e@1", "Alter@-2@e@e@1"});
    std::vector<ValidType> results;
    // Rows 1 and 3 have an Alter, row 4 has a Vorname. Row 3 is reported because row 2 before it
    // is empty. Row 4 follows a filled row, and rows 2 and 6 are empty themselves, so they are not
    // reported.
    for (const std::int32_t number : {1, 2, 3, 4, 6}) {
        results.push_back(block.controller().zeilenNichtAufsteigend(IterationState({kNoUsb, 1, number}), row));
    }
    EXPECT_THAT(results,
                testing::ElementsAre(NotSatisfied, NotSatisfied, SatisfiedUncertain, NotSatisfied, NotSatisfied));
    // The references take two indices from the state, and this one ends after the first, so the
    // row cannot be determined.
    EXPECT_THROW(block.controller().zeilenNichtAufsteigend(IterationState({kNoUsb, 1}), row), std::invalid_argument);
}

}  // namespace
}  // namespace tolvarrules_54_0
