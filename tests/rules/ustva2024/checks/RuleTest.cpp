/*
 * Tests what becomes of a run when the condition of a rule throws. TwoRules replaces the 2024
 * rules through CheckOptions::rules, and the finding of its second rule shows whether the run went
 * on after the first.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/ustva2024/checks/Rule.h"
#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

using tolvarrules_54_0::MainValidatorController;

/// A hint rule with the given condition, and behind it an error rule that always fires.
class TwoRules final : public tolvarrules_54_0::IValidatorIntern {
public:
    explicit TwoRules(const Condition& condition) : first_(make("First", ResultKind::Hint, condition)) {}

    void prepare(MainValidatorController& /*controller*/) const override {}
    void check(MainValidatorController& controller,
               const tolvarrules_54_0::ValidierungsParameter& /*parameter*/) const override {
        first_.run(controller);
        second_.run(controller);
    }

private:
    // Both rules share everything but name, kind and condition, so describe can tell their
    // findings apart by the first two.
    static Rule make(const char* name, ResultKind kind, const Condition& condition) {
        return Rule({.group = kSteuerfall,
                     .name = name,
                     .kind = kind,
                     .id = "7",
                     .field = "Kz83",
                     .firesWhen = condition,
                     .message = "Text"});
    }

    Rule first_;
    // An allOf without conditions is true, whatever the payload holds.
    Rule second_ = make("Second", ResultKind::Error, allOf({}));
};

TEST(Rule, AFailedEvaluationBecomesItsFindingAndTheNextRuleRuns) {
    // This comparison cannot be evaluated on the payload, which makes the first rule fail instead
    // of giving true or false.
    const TwoRules rules(amountIs("Name_0", ComparisonOperator::Equal, "0"));

    const auto findings = check(payloadXml(returnXml(kUStVA)), {.rules = &rules});

    ASSERT_EQ(describe(findings), (Lines{"hint First 7 Kz83", "error Second 7 Kz83"}));
    // The failed rule keeps its kind, id and field, but this message takes the place of its own
    // "Text".
    EXPECT_THAT(findings[0].text, testing::StartsWith("Es trat ein Fehler beim Auswerten der Datenprüfung auf: "));
}

TEST(Rule, AnyOtherExceptionEndsTheRun) {
    // A std::logic_error is not turned into a finding. It leaves check with its type intact, so
    // there is no list of findings to compare.
    const TwoRules rules([](const RuntimeController&, const IterationState&) -> bool { throw std::logic_error("x"); });

    EXPECT_THROW(findingsOf(returnXml(kUStVA), {.rules = &rules}), std::logic_error);
}

}  // namespace
}  // namespace vesk_ustva_2024::test
