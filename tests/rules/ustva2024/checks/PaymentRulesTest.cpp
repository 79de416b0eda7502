/*
 * Tests which amounts a return must state and when Kz29 may be set. Each case changes a return
 * that has no findings of its own, so the expected lines are the effect of the changes alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

TEST(PaymentRules, TheAmountIsMandatoryAndOffsettingNeedsARefund) {
    const std::string noSurplus = "error UStVA_KZ29_bei_positiver_Kz83 11085149 Kz29";
    // Kz29 is refused at a Kz83 of 0.00 but not at -0.01. Kz10 lifts the error even with the
    // default Kz83 of 1500.00. A rejected or removed Kz83 gives its own finding and none for Kz29.
    const struct {
        const char* kind;
        Elements changes;
        Lines expected;
    } cases[] = {
        {kUStVA, {{"Kz29", "1"}, {"Kz83", "0.01"}}, {noSurplus}},
        {kUStVA, {{"Kz29", "1"}, {"Kz83", "0.00"}}, {noSurplus}},
        {kUStVA, {{"Kz29", "1"}, {"Kz83", "-0.01"}}, {}},
        {kUStVA, {{"Kz29", "1"}, {"Kz10", "1"}}, {}},
        {kUStVA, {{"Kz29", "1"}, {"Kz83", "x"}}, {"formal Kz83"}},
        {kUStVA, {{"Kz29", "1"}, {"Kz83", kRemoved}}, {"error UStVA_Kz83_Gesamtsaldo_Pflichtfeld 110085064 Kz83"}},
        {kSvz, {{"Kz29", "1"}}, {"error Svz_Kz29_ohne_Kz10 11085150 Kz29"}},
        {kSvz, {{"Kz29", "1"}, {"Kz10", "1"}}, {}},
        {kSvz, {{"Kz38", kRemoved}}, {"error Svz_Kz38_Pflichtfeld 110085143 Kz38"}},
        {kSvz, {{"Kz38", "0"}}, {}},
    };
    for (const auto& test : cases) {
        const std::string xml = returnXml(test.kind, test.changes);
        EXPECT_EQ(findingsOf(xml), test.expected) << xml;
    }
}

}  // namespace
}  // namespace vesk_ustva_2024::test
