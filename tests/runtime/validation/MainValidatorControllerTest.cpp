/*
 * Drives a MainValidatorController directly, as a rule would: begin a rule, report hits or formal
 * errors, evaluate conditions. The fixture supplies a checked block with two values and a
 * condition whose answer each case can set. Cases then compare the findings and log lines with
 * what was reported and make sure that rule paths, usbs and texts arrive correctly.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/validation/MainValidatorController.h"
#include "runtime/validation/ValidatorException.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class FakeCondition : public IApplikationsBed {
public:
    bool evaluate(const IDaten& /*daten*/, const IIdentifier& feld, IdentifierSet& /*workingSet*/,
                  const IdentifierSet& faulty, ILogger& /*logger*/) const override {
        // A std::function without a target throws std::bad_function_call, so answer must be set
        // before a condition is evaluated.
        return answer(feld, faulty);
    }

    std::function<bool(const IIdentifier&, const IdentifierSet&)> answer;
};

class MainValidatorControllerTest : public testing::Test {
protected:
    MainValidatorControllerTest() {
        block.store().setApplikationsbedingungen({{"Frist", &condition}});
        // Every case starts inside a rule, since findings and messages name the current one.
        controller.beginRule("/Akte/Regel", ResultKind::Error, false);
        // Lines written while the block was set up are dropped, so cases can compare the complete
        // log.
        block.logger().lines.clear();
    }

    // This needs at least one finding, as back on an empty list is undefined.
    std::string locationOfLastFinding() { return block.store().getDaten()->getPfad(&block.findings().back().feld); }

    std::string failureOf(const std::string& conditionName) {
        try {
            controller.evaluateApplikationsbedingung(conditionName, name);
        } catch (const ValidatorException& exception) {
            // The three parts are joined in one comparison, which checks that the exception tells
            // which validator and version it came from.
            EXPECT_EQ(exception.getAnwendung() + exception.getAppVersion() + exception.getDatenart(), "test7Akte");
            return exception.what();
        }
        // Returning a text instead of failing makes the comparison in the caller show what went
        // wrong.
        return "no exception";
    }

    test_support::CheckedBlock block{{{"Name", "Meier"}, {"Wert", "1.00", {1, 1}, 3}}};
    // The reference points into the block and is bound while members are initialised, so the block
    // has to be declared before it.
    MainValidatorController& controller = block.controller();
    FakeCondition condition;
    const IterationState first{{kNoUsb, 1, 1}};
    const RtInternalIdentifier name{"Name", {1, 1}, kNoUsb};
};

TEST_F(MainValidatorControllerTest, AHitBecomesAFindingOfTheCurrentRulesKind) {
    const std::pair<ResultKind, const char*> cases[] = {{ResultKind::Error, "debug: Fuege Fehler ein"},
                                                        {ResultKind::Hint, "debug: Fuege Hinweis ein"},
                                                        {ResultKind::Info, "debug: Fuege Info ein"}};
    for (const auto& [kind, logLine] : cases) {
        block.logger().lines.clear();
        controller.beginRule("/Akte/Alter", kind, false);
        // The marker $#1$ counts the indices from 0 without the usb, so for {1, 4, 1} it is
        // replaced by 4.
        controller.reportError("Alter", IterationState({kNoUsb, 1, 4, 1}), "01234567", "Kind $#1$ fehlt.");

        const Ergebnis& finding = block.findings().back();
        EXPECT_EQ(finding.kind, kind);
        EXPECT_EQ(finding.regel, "/Akte/Alter");
        EXPECT_EQ(finding.id, "01234567");
        EXPECT_EQ(finding.text, "Kind 4 fehlt.");
        // The short name Alter has been turned into its full external path.
        EXPECT_EQ(finding.feld, RtExternalIdentifier("/Akte/Kind/Alter", {1, 4, 1}, kNoUsb));
        EXPECT_THAT(block.logger().lines, ElementsAre(logLine, StartsWith("info: Regel '/Akte/Alter' feuert")));
    }
}

TEST_F(MainValidatorControllerTest, ARulePathBuiltOnTheFlyIsKeptAfterItsTextIsGone) {
    // Too long for a string's inline buffer, so that its text lives on the heap and is freed with it.
    const std::string group = "/Akte/Kind/";
    // The joined string is a temporary that dies at the end of this statement, so the later calls
    // work only if the controller has copied the path.
    controller.beginRule(group + "AlterUnplausibel", ResultKind::Error, false);
    controller.reportError("Name", first, "1", "Text");
    controller.ruleNotEvaluated("Grund");
    EXPECT_EQ(block.findings().back().regel, "/Akte/Kind/AlterUnplausibel");
    // One line comes from the reported hit and one from the rule that was not evaluated.
    EXPECT_THAT(block.logger().lines, Contains(HasSubstr("/Akte/Kind/AlterUnplausibel")).Times(2));
}

TEST_F(MainValidatorControllerTest, FindingsNameTheRuleBegunLastWhetherItsPathIsKeptOrCopied) {
    const std::string kept = "/Akte/Kind/GehaltenerPfad";
    // The string outlives every use of the rule here, which the kept variant may rely on.
    controller.beginKeptRule(kept, ResultKind::Hint, false);
    controller.reportError("Name", first, "1", "Text");
    controller.beginRule("/Akte/Kind/KopierterPfad", ResultKind::Error, false);
    controller.reportError("Name", first, "2", "Text");
    // Going back to a kept path after a copied one must not leave the copied text in use; the
    // second log line with this path proves it.
    controller.beginKeptRule(kept, ResultKind::Hint, false);
    controller.ruleNotEvaluated("Grund");

    ASSERT_EQ(block.findings().size(), 2U);
    EXPECT_EQ(block.findings()[0].regel, kept);
    EXPECT_EQ(block.findings()[0].kind, ResultKind::Hint);
    EXPECT_EQ(block.findings()[1].regel, "/Akte/Kind/KopierterPfad");
    EXPECT_THAT(block.logger().lines, Contains(HasSubstr(kept)).Times(2));
}

TEST_F(MainValidatorControllerTest, AFindingNamesTheDeliveredUsbOnlyOnRequest) {
    for (const bool externeUsb : {false, true}) {
        controller.beginRule("/Anlage/Regel", ResultKind::Error, externeUsb);
        // The value was delivered with usb 3 and is held under the internal usb 1; the last
        // argument of beginRule decides which of them the finding shows.
        controller.reportError("Wert", IterationState({1, 1, 1}), "1", "Text");
        EXPECT_EQ(block.findings().back().feld.getUsb(), externeUsb ? 3 : 1);
    }
}

TEST_F(MainValidatorControllerTest, TheTextOfAnExceptionIsQuotedLiterally) {
    // The message contains the signs that mark placeholders and an index that does not exist. It
    // must come through unchanged, although the same signs are replaced in the text of a rule.
    controller.reportEvaluationError("Name", first, "1", std::runtime_error("'5$$ $#99$ $x' ist keine Zahl"));
    EXPECT_EQ(block.findings().at(0).text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: '5$$ $#99$ $x' ist keine Zahl");
}

TEST_F(MainValidatorControllerTest, AFormalErrorOfARuleMakesTheOccurrenceUnusable) {
    // The finding belongs to the formal check and not to the rule begun in the fixture, and the
    // message quotes the stored value Meier.
    controller.reportFormalError("Name", first, "solitaryIndex", FormalErrorId::SolitaryIndex);
    ASSERT_EQ(block.findings().size(), 1U);
    EXPECT_EQ(block.findings()[0].regel, "formalePruefung");
    EXPECT_EQ(block.findings()[0].id, "solitaryIndex");
    EXPECT_EQ(
        block.findings()[0].text,
        "Sie haben angegeben, dass Sie Angaben für 'Meier' machen möchten, haben aber außer der Angabe im Feld '$" +
            locationOfLastFinding() + "$' keine weiteren Angaben getätigt.");
    // The value is still the accepted Meier, but after the formal error rules can no longer use
    // it.
    EXPECT_EQ(controller.instanceState(name, false), InstanceState::Unusable);

    controller.reportFormalError("Code", first, "mandatoryField", FormalErrorId::MandatoryField);
    EXPECT_EQ(block.findings().back().text, "'$" + locationOfLastFinding() + "$': Das Feld muss angegeben werden.");
}

TEST_F(MainValidatorControllerTest, AConditionSeesTheDeliveredOccurrenceAndTheFaultyOnes) {
    // The rule asks with the internal usb 1, but the condition has to receive the delivered usb 3
    // and the full path.
    condition.answer = [](const IIdentifier& feld, const IdentifierSet& faulty) {
        EXPECT_EQ(RtExternalIdentifier(feld), RtExternalIdentifier("/Anlage/Wert", {1, 1}, 3));
        return faulty.empty();
    };
    const RtInternalIdentifier wert("Wert", {1, 1}, 1);
    EXPECT_EQ(controller.evaluateApplikationsbedingung("Frist", wert), ValidType::Satisfied);
    // Marking Name faulty changes the answer for a different field, because the condition gets the
    // set of all faulty occurrences.
    controller.reportFormalError("Name", first, "uniqueIndex", FormalErrorId::UniqueIndex);
    EXPECT_EQ(controller.evaluateApplikationsbedingung("Frist", wert), ValidType::NotSatisfied);
}

TEST_F(MainValidatorControllerTest, AMissingOrThrowingConditionIsAValidatorException) {
    // No condition is registered under this name. The exception alone reports that, as the log
    // compared at the end contains just the two throwing cases.
    EXPECT_EQ(failureOf("Termin"), "Applikationsbedingung 'Termin' für Regel '/Akte/Regel' fehlt");

    const std::string known = "Applikationsbedingung 'Frist' in Regel '/Akte/Regel' wirft Exception: 'kaputt'.";
    // The return type has to be written out: a lambda that only throws would be deduced as void
    // and not fit the function type.
    condition.answer = [](const IIdentifier&, const IdentifierSet&) -> bool { throw std::logic_error("kaputt"); };
    EXPECT_EQ(failureOf("Frist"), known);

    const std::string unknown = "Applikationsbedingung 'Frist' in Regel '/Akte/Regel' wirft unbekannte Exception";
    // An int is no std::exception, so there is no text to quote and the general wording has to be
    // used.
    condition.answer = [](const IIdentifier&, const IdentifierSet&) -> bool { throw 1; };
    EXPECT_EQ(failureOf("Frist"), unknown);

    EXPECT_THAT(block.logger().lines, ElementsAre("error: " + known, "error: " + unknown));
    // A failing condition stops the rule with an exception and must not look like an error in the
    // data.
    EXPECT_TRUE(block.findings().empty());
}

}  // namespace
}  // namespace tolvarrules_54_0
