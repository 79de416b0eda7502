/*
 * Tests the rules that look at the payload as a whole: the mandatory fields outside the return,
 * and the number of returns in a case. The first test calls check directly, because findingsOf
 * would add the date and the supplier whose absence it needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

TEST(GlobalRules, AnEmptyPayloadLacksEverything) {
    const Lines expected = {
        "error Erstellungsdatum_Pflichtfeld 110085074 Erstellungsdatum",
        "error Name_Pflichtfeld 110085075 Name",
        "error Strasse_Pflichtfeld 110085076 Strasse",
        "error PLZ_Pflichtfeld 110085077 PLZ",
        "error Ort_Pflichtfeld 110085078 Ort",
        "error UStVA_Df_oder_Svz 110085099 Steuernummer",
    };
    EXPECT_EQ(describe(check("<Anmeldungssteuern/>")), expected);
}

TEST(GlobalRules, ACaseHoldsExactlyOneReturn) {
    // No return, two returns and three returns give the same single error.
    for (const std::string& steuerfall :
         {groupXml("Mandant", {{"Name", "Muster"}}), returnXml(kUStVA) + returnXml(kSvz),
          returnXml(kUStVA) + returnXml(kDf) + returnXml(kSvz)}) {
        EXPECT_EQ(findingsOf(steuerfall), Lines{"error UStVA_Df_oder_Svz 110085099 Steuernummer"}) << steuerfall;
    }
}

}  // namespace
}  // namespace vesk_ustva_2024::test
