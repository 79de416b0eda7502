/*
 * Checks how RuntimeController compares the values of fields with sets, with table categories and
 * with the values of other fields. A recurring theme is doubt: unknown, filtered, absent and
 * rejected values weaken or defeat a verdict, and a question and its opposite may both end as not
 * satisfied. The tests on shared values use one fixture whose few ages, amounts and names supply
 * equal numbers in different spellings, a gap and a rejected value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/runtime/validation/References.h"
#include "tests/runtime/values/RuleValues.h"
#include "tests/support/CheckedBlock.h"
#include "tests/support/FakeDefdaten.h"

namespace tolvarrules_54_0 {
namespace {

using namespace test_support;
using enum ValidType;

QOVString text(const char* value) {
    return RuntimeController::makeString(value);
}

TEST(RuntimeControllerValueSets, OnlyCertainElementsSettleMembership) {
    CheckedBlock block({{"Betrag_0", "5.00"}, {"Name", "M"}, {"Alter", "x"}});
    const RuntimeController& controller = block.controller();
    const struct {
        NumberSet set;
        ValidType oneOf;
        ValidType noneOf;
    } numbers[] = {{{number("NaN"), number("5")}, Satisfied, NotSatisfied},
                   {{number("NaN"), number("4")}, NotSatisfied, Satisfied},
                   {{number("5 L")}, NotSatisfied, SatisfiedUncertain},
                   {{number("1 S"), number("5")}, Satisfied, NotSatisfied},
                   {{number("1 S"), number("7 I")}, NotSatisfied, NotSatisfied}};
    for (const auto& entry : numbers) {
        EXPECT_EQ(controller.isOneOfNumbers({}, akte("Betrag_0"), entry.set), entry.oneOf);
        EXPECT_EQ(controller.isNoneOfNumbers({}, akte("Betrag_0"), entry.set), entry.noneOf);
    }
    const struct {
        StringSet set;
        ValidType oneOf;
        // The value of Name is M. Case matters, so m is a different text. A certain match settles
        // membership even beside an unknown element.
        ValidType noneOf;
    } texts[] = {{{QOVString::unknown(), text("M")}, Satisfied, NotSatisfied},
                 {{text("m")}, NotSatisfied, Satisfied},
                 {{QOVString::unknown(), QOVString("Z", false, true)}, NotSatisfied, SatisfiedUncertain},
                 {{QOVString::invalid(), QOVString("Z", true, false)}, NotSatisfied, NotSatisfied}};
    for (const auto& entry : texts) {
        EXPECT_EQ(controller.isOneOfTexts({}, akte("Name"), entry.set), entry.oneOf);
        EXPECT_EQ(controller.isNoneOfTexts({}, akte("Name"), entry.set), entry.noneOf);
    }
    // One field is absent, the other rejected. The set with 0 matters because such fields read as
    // the number 0, which must not pass for a match. Being in none of an empty set is not
    // satisfied either, so both questions fail without a value.
    for (const FieldReference& valueless : {akte("Anzahl"), reference("Alter@-2@1@1@1")}) {
        EXPECT_EQ(controller.isOneOfNumbers({}, valueless, {number("0")}), NotSatisfied);
        EXPECT_EQ(controller.isNoneOfNumbers({}, valueless, {}), NotSatisfied);
        EXPECT_EQ(controller.isOneOfTexts({}, valueless, {QOVString::unknown()}), NotSatisfied);
        EXPECT_EQ(controller.isNoneOfTexts({}, valueless, {}), NotSatisfied);
    }
}

TEST(RuntimeControllerValueSets, ACategoryAllowsTheValuesOfItsTableRows) {
    CheckedBlock block({{"Land", "FR"}, {"Anzahl", "1"}}, {});
    const auto allowed = [&](const std::vector<std::string>& fields, const QOVString& category) {
        return block.controller().isOneOfDisplayValues({}, references(fields), std::array{category});
    };
    EXPECT_EQ(allowed({"Land@-2@1@1"}, text("Europa")), Satisfied);
    EXPECT_EQ(allowed({"Land@-2@1@1"}, text("Asien")), NotSatisfied);
    // The same category text with a flag set no longer allows the value, and neither does an empty
    // list of fields.
    EXPECT_EQ(allowed({"Land@-2@1@1"}, QOVString("Europa", true, false)), NotSatisfied);
    EXPECT_EQ(allowed({"Anzahl@-2@1@1"}, text("Europa")), NotSatisfied);
    EXPECT_EQ(allowed({}, text("Europa")), NotSatisfied);
}

// Alter holds 1, 2, a gap, the rejected x and 2 for children 1 to 5; Betrag_1 holds 2.00, 7.00 and
// 8.00; Vorname holds the texts 2 and 7.00. The three-digit answers use 0 for satisfied, 1 for
// satisfied with doubt and 2 for not satisfied.
class RuntimeControllerSharedValues : public testing::Test {
protected:
    /// The codes of noneOfValuesIn, anyValueIn and anyValueNotIn.
    template <typename Others>
    std::string answers(FieldReferences list, const Others& others) {
        std::string codes;
        for (const ValidType result :
             {controller.noneOfValuesIn({}, list, others), controller.anyValueIn({}, list, others),
              controller.anyValueNotIn({}, list, others)}) {
            codes += std::to_string(static_cast<int>(result));
        }
        return codes;
    }

    static std::vector<FieldReference> ages(const std::string& rows, const IterationFilter* filter = nullptr) {
        return references({"Alter@-2@1@" + rows + "@1"}, filter);
    }
    static std::vector<FieldReference> amounts(const std::string& rows, const IterationFilter* filter = nullptr) {
        return references({"Betrag_1@-2@1@" + rows + "@1"}, filter);
    }

    // Has to be declared before the controller reference, since members are initialized in the
    // order of their declaration and that reference is taken from the block.
    CheckedBlock block{perChild("Alter", {"1", "2", "", "x", "2"}) + perChild("Betrag_1", {"2.00", "7.00", "8.00"}) +
                       perChild("Vorname", {"2", "7.00"})};
    const RuntimeController& controller = block.controller();
    const FirstTwoRows filter{};
};

TEST_F(RuntimeControllerSharedValues, TheFirstReferenceDecidesWhetherNumbersOrTextsAreCompared) {
    // As numbers 2 and 2.00 are equal, so a value is shared. When the text field Vorname leads,
    // "2" and "2.00" are different texts and nothing is shared.
    EXPECT_EQ(answers(ages("2"), amounts("1-3")), "202");
    EXPECT_EQ(answers(references({"Vorname@-2@1@1@1"}), amounts("1-3")), "020");
    // The texts of the set are read as numbers because Alter leads: 2 matches 2.0, and 1 is the
    // value that is not in it.
    EXPECT_EQ(answers(ages("1-2"), TextSet{"2.0"}), "200");
    EXPECT_EQ(answers(ages("1-2"), TextSet{}), "020");

    // The same rule applies within one list: Alter first finds 2 twice, Vorname first does not.
    // The third call does find a pair, as 7.00 is spelled alike in both fields.
    EXPECT_EQ(controller.hasDuplicateValues({}, references({"Alter@-2@1@2@1", "Betrag_1@-2@1@1-3@1"})), Satisfied);
    EXPECT_EQ(controller.hasDuplicateValues({}, references({"Vorname@-2@1@1@1", "Betrag_1@-2@1@1-3@1"})), NotSatisfied);
    EXPECT_EQ(controller.hasDuplicateValues({}, references({"Vorname@-2@1@1-2@1", "Betrag_1@-2@1@2@1"})), Satisfied);
    EXPECT_EQ(controller.hasDuplicateValues({}, {}), NotSatisfied);
}

TEST_F(RuntimeControllerSharedValues, AnEmptyListSharesNoValueUnlessTheOthersAreInDoubt) {
    // Without values of its own the list cannot share any, so the first digit is satisfied. A
    // filter on the others lowers it to uncertain.
    EXPECT_EQ(answers({}, amounts("1-3")), "022");
    EXPECT_EQ(answers({}, TextSet{"2"}), "022");
    EXPECT_EQ(answers({}, amounts("1-3", &filter)), "122");
    EXPECT_EQ(answers({}, CollectedValues{.uncertain = true}), "122");
    // The others hold a rejected value.
    EXPECT_EQ(answers({}, ages("1-5")), "222");
}

TEST_F(RuntimeControllerSharedValues, GapsFiltersAndRejectedValuesCountOnEitherSide) {
    // The ages 1 and 2 are not among 7 and 8, but the gap in row 3 makes "none shared" uncertain.
    // With the sides swapped the gap lies among the others, so "some value is not there" becomes
    // uncertain as well.
    EXPECT_EQ(answers(ages("1-3"), amounts("2-3")), "120");
    EXPECT_EQ(answers(amounts("2-3"), ages("1-3")), "121");
    EXPECT_EQ(answers(ages("3"), amounts("1-3")), "122");
    EXPECT_EQ(answers(ages("1"), references({"Vorname@-2@1@1-9@1"})), "121");
    // Rows 1 and 2 pass the filter: 2 is shared and 1 is not, both with doubt. The rejected x of
    // row 4 is held back and plays no part.
    EXPECT_EQ(answers(ages("1-5", &filter), amounts("1-3")), "211");
    EXPECT_EQ(answers(ages("1-2"), amounts("1-3", &filter)), "211");
    // A rejected value in the list rules out "none shared", while the 2 beside it is still
    // certainly missing from 7 and 8. Rejected among the others, as in the next line, it defeats
    // "some value is not there", but the shared 2 stays certain.
    EXPECT_EQ(answers(ages("3-5"), amounts("2-3")), "220");
    EXPECT_EQ(answers(amounts("1-3"), ages("1-5")), "202");
    EXPECT_EQ(answers(ages("1"), CollectedValues{.uncertain = true}), "121");
    EXPECT_EQ(answers(ages("1"), CollectedValues{.unusable = true}), "222");

    EXPECT_EQ(controller.hasDuplicateValues({}, ages("1-5")), Satisfied);
    // The 2 of row 2 comes through the filter and meets the unfiltered 2 of row 5, so the
    // duplicate is uncertain.
    EXPECT_EQ(controller.hasDuplicateValues({}, std::array{ages("1-5", &filter)[0], ages("5")[0]}), SatisfiedUncertain);
}

TEST_F(RuntimeControllerSharedValues, MoreThanOnePresentPassesOverRejectedValues) {
    const struct {
        std::vector<FieldReference> list;
        ValidType more;
        // Rows 2 and 5 are present, and the gap and the x between them do not count.
        ValidType notExactlyOne;
    } cases[] = {{ages("2-5"), Satisfied, Satisfied},
                 {ages("1-5", &filter), SatisfiedUncertain, SatisfiedUncertain},
                 {ages("2-4"), NotSatisfied, NotSatisfied},
                 {ages("3-4"), NotSatisfied, NotSatisfied},
                 {ages("3"), NotSatisfied, SatisfiedUncertain}};
    for (const auto& entry : cases) {
        EXPECT_EQ(controller.morePresentThanOne({}, entry.list), entry.more);
        EXPECT_EQ(controller.notExactlyOnePresent({}, entry.list), entry.notExactlyOne);
    }
}

TEST(RuntimeControllerValueSets, APredefinedTypeJudgesOnlyPresentValues) {
    // Passed to the block by address, so it is declared first and outlives the block.
    const FakeDefdaten defdaten;
    CheckedBlock block(perChild("Vorname", {"9181081508155", "9181081508156"}), {},
                       {.steuernummerDefinition = &defdaten});
    const auto verdicts = [&](const std::string& child) {
        const FieldReference field = reference("Vorname@-2@1@" + child + "@1");
        return std::pair(block.controller().isValidPredefined({}, field, "Steuernummer"),
                         block.controller().isInvalidPredefined({}, field, "Steuernummer"));
    };
    EXPECT_EQ(verdicts("1"), std::pair(Satisfied, NotSatisfied));
    EXPECT_EQ(verdicts("2"), std::pair(NotSatisfied, Satisfied));
    // Child 3 has no value and is therefore neither valid nor invalid; the two methods are not
    // each other's negation.
    EXPECT_EQ(verdicts("3"), std::pair(NotSatisfied, NotSatisfied));
}

TEST(RuntimeControllerValueSets, AnInvalidValueIsNeitherCertainNorEmpty) {
    const struct {
        const char* value;
        ValidType certain;
        ValidType empty;
    } cases[] = {{"1", Satisfied, NotSatisfied},
                 {"1 L", NotSatisfied, NotSatisfied},
                 {"0 N", NotSatisfied, Satisfied},
                 {"0 LN", NotSatisfied, SatisfiedUncertain},
                 {"0 IN", NotSatisfied, NotSatisfied}};
    for (const auto& entry : cases) {
        EXPECT_EQ(RuntimeController::hasCertainValue(number(entry.value)), entry.certain) << entry.value;
        EXPECT_EQ(RuntimeController::isEmptyValue(number(entry.value)), entry.empty) << entry.value;
    }
}

}  // namespace
}  // namespace tolvarrules_54_0
