/*
 * Tests the rule set as a whole: which rules run for a given Regelart, in what order their
 * findings come, what the trace shows and costs, and what a finding carries. The payloads go
 * through findingsOf or check, so they are read and formally checked before the rules see them.
 * faultyCase supplies one payload with known errors and hints, and timedRules cuts a trace down to
 * the lines of the timed rules.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// Two returns and a party, with errors and hints in each.
std::string faultyCase() {
    // Having two returns is itself an error of the case. Kz76 and Kz84 lack their partners Kz80
    // and Kz85, and the Berater group has neither a town nor a street.
    return returnXml(kDf, {{"Jahr", "2023"}, {"Kz23", "1"}, {"Kz23_Begruendung", "Grund"}}) +
           returnXml(kUStVA, {{"Kz41", "0"}, {"Kz83", kRemoved}, {"Kz84", "1"}, {"Kz76", "1"}}) +
           groupXml("Berater", {{"Name", "Rat"}, {"PLZ", "80331"}});
}

TEST(RuleSet2024, FindsNothingInACleanReturnOfEachKind) {
    for (const char* kind : {kUStVA, kDf, kSvz}) {
        EXPECT_THAT(findingsOf(returnXml(kind)), IsEmpty()) << kind;
    }
}

TEST(RuleSet2024, RunsTheRequestedKindsWithGlobalRulesFirstAndHintsLast) {
    // The order is that of the rule set, not of the payload: Df comes first in the XML, yet its
    // error is the last one here. The lists are compared as a whole, so a rule that moves breaks
    // the test.
    const Lines errors = {
        "error UStVA_Df_oder_Svz 110085099 Steuernummer", "error Berater_Ort 110085149 Ort",
        "error UStVA_Kz76_80_Gemeinsam 110085069 Kz76",   "error UStVA_Kz83_Gesamtsaldo_Pflichtfeld 110085064 Kz83",
        "error UStVA_Kz84_85_Gemeinsam 110085072 Kz84",   "error Df_Jahr_gleich_VZ 110085130 Jahr",
    };
    const Lines hints = {
        "hint Berater_Str_Hausnummer 110085163 Str",
        "hint UStVA_Kz41_Nullwertangabe_Hinweis 110085186 Kz41",
        "hint Df_Kz23_Hinweis 110085049 Kz23",
    };
    Lines all = errors;
    all.insert(all.end(), hints.begin(), hints.end());

    EXPECT_EQ(findingsOf(faultyCase(), {.regelart = Regelart::Errors}), errors);
    EXPECT_EQ(findingsOf(faultyCase(), {.regelart = Regelart::Hints}), hints);
    EXPECT_EQ(findingsOf(faultyCase(), {.regelart = Regelart::All}), all);
    // With the trace on, the rules run through the traced loop, which the others skip.
    Lines trace;
    EXPECT_EQ(findingsOf(faultyCase(), {.regelart = Regelart::All, .trace = &trace}), all);
    // None leaves out the rules, and the formal check has nothing to report on this payload.
    EXPECT_THAT(findingsOf(faultyCase(), {.regelart = Regelart::None}), IsEmpty());
}

TEST(RuleSet2024, RejectsAnUnknownKindOfRules) {
    // The cast produces a value that the rules do not support, and the message quotes it as a
    // number.
    EXPECT_THAT([] { findingsOf(returnXml(kDf), {.regelart = static_cast<Regelart>(-1)}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Regelart -1 wird nicht unterstuetzt.")));
}

Lines timedRules(const std::string& payload) {
    Lines trace;
    check(payload, {.trace = &trace});
    // Log lines of another level and trace lines with another prefix are dropped, so the size of
    // the result is the number of timing lines.
    std::erase_if(trace, [](const std::string& line) { return !line.starts_with("trace: pzq_"); });
    return trace;
}

TEST(RuleSet2024, TimesEveryRuleThatItRuns) {
    // Adding or removing a rule that runs for this payload changes the 103.
    EXPECT_THAT(timedRules(payloadXml(returnXml(kUStVA))),
                AllOf(SizeIs(103), Contains(StartsWith("trace: pzq_Name_Pflichtfeld(0): ")),
                      Contains(StartsWith("trace: pzq_Steuernummer_Pflichtfeld_1: "))));
    // With no group in the payload, far fewer rules have anything to run on.
    EXPECT_THAT(timedRules("<Anmeldungssteuern/>"), SizeIs(6));
}

TEST(RuleSet2024, WithoutATraceAsksTheSwitchOnceForEachListOfRules) {
    // The global error rules, the error rules and the hint rules.
    constexpr int kRuleLists = 3;
    const auto questions = [](Regelart regelart) {
        int count = 0;
        check(payloadXml(returnXml(kUStVA)), {.regelart = regelart, .traceQuestions = &count});
        return count;
    };
    // The run with None is the baseline: what the formal check asks is in both counts and cancels
    // out. Asking once per rule instead of once per list would push the difference far above 3, as
    // about a hundred rules are timed for this payload.
    EXPECT_LE(questions(Regelart::All) - questions(Regelart::None), kRuleLists);
}

TEST(RuleSet2024, AFindingNamesItsRuleAndTheOccurrenceOfItsField) {
    const auto findings = check(payloadXml(returnXml(kUStVA, {{"Kz36", "1.00"}})));

    ASSERT_THAT(findings, SizeIs(1));
    const std::string group = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/";
    EXPECT_EQ(findings[0].regel, group + "UStVA_Kz35_36_Gemeinsam");
    EXPECT_EQ(findings[0].feld.getName(), group + "Kz35");
    // One index for each of the four elements in the path. Kz35 has one although the payload holds
    // only Kz36, because the finding points at the missing base.
    EXPECT_THAT(findings[0].feld.getIndices(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(findings[0].feld.getUsb(), tolvarrules_54_0::kNoUsb);
    // How a path is written is up to the block's data.
    EXPECT_THAT(findings[0].text, testing::MatchesRegex(R"(Die Felder '\$/.*/Kz35\[1\]\$' und '\$/.*/Kz36\[1\]\$' )"
                                                        R"(sind gemeinsam einzugeben\.)"));
}

}  // namespace
}  // namespace vesk_ustva_2024::test
