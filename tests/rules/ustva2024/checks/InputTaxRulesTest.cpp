/*
 * Tests the hint for a Kz61 that has none of Kz89, Kz93 and Kz95 beside it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

TEST(InputTaxRules, Kz61NeedsAnAcquisitionUnlessItIsZero) {
    const std::string hint = "hint UstVA_Kz61_ohne_Kz89_Kz93_Kz95 11085152 Kz61";
    // The sign does not matter, and Kz93 counts as given even at 0. Kz95 brings Kz98 along because
    // either one alone is an error.
    const std::pair<Elements, Lines> cases[] = {
        {{{"Kz61", "12.50"}}, {hint}},
        {{{"Kz61", "-0.01"}}, {hint}},
        {{{"Kz61", "0.00"}, {"Kz10", "1"}}, {}},
        {{{"Kz61", "12.50"}, {"Kz89", "100"}}, {}},
        {{{"Kz61", "12.50"}, {"Kz93", "0"}, {"Kz10", "1"}}, {}},
        {{{"Kz61", "12.50"}, {"Kz95", "100"}, {"Kz98", "12.50"}}, {}},
    };
    for (const auto& [changes, expected] : cases) {
        const std::string xml = returnXml(kUStVA, changes);
        EXPECT_EQ(findingsOf(xml), expected) << xml;
    }
}

}  // namespace
}  // namespace vesk_ustva_2024::test
