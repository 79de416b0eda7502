/*
 * Checks that a return gets a hint for a needless zero in a listed amount, and no finding where
 * the zero is explained or the amount is not watched. The elements come from declare for one
 * amount or declareAll for the whole list, returnXml turns them into a document, and findingsOf
 * gives the lines that are compared. The order of kAmounts carries meaning, because the expected
 * ids are counted along it.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

/// In the order of their hints, whose ids count up from 110085186.
constexpr const char* kAmounts[] = {"Kz41", "Kz44", "Kz49", "Kz43", "Kz48", "Kz86", "Kz35", "Kz77",
                                    "Kz76", "Kz91", "Kz89", "Kz93", "Kz95", "Kz94", "Kz42", "Kz60",
                                    "Kz21", "Kz45", "Kz46", "Kz73", "Kz84", "Kz61", "Kz62", "Kz67",
                                    "Kz63", "Kz64", "Kz59", "Kz65", "Kz69", "Kz39", "Kz50", "Kz37"};
constexpr int kFirstId = 110085186;

/// One amount, and the tax that belongs to it, with this number of euros.
Elements declare(const std::string& amount, const std::string& euros) {
    const std::set<std::string> withCents = {"Kz37", "Kz39", "Kz59", "Kz61", "Kz62",
                                             "Kz63", "Kz64", "Kz65", "Kz67", "Kz69"};
    const Elements taxes = {{"Kz35", "Kz36"}, {"Kz46", "Kz47"}, {"Kz73", "Kz74"}, {"Kz76", "Kz80"},
                            {"Kz84", "Kz85"}, {"Kz94", "Kz96"}, {"Kz95", "Kz98"}};
    // With "0", Kz35 becomes "0" and brings Kz36 as "0.00", while Kz37 becomes "0.00" and stands
    // alone.
    Elements elements = {{amount, withCents.contains(amount) ? euros + ".00" : euros}};
    if (taxes.contains(amount)) {
        elements[taxes.at(amount)] = euros + ".00";
    }
    return elements;
}

Elements declareAll(const std::string& euros) {
    Elements elements;
    for (const char* amount : kAmounts) {
        elements.merge(declare(amount, euros));
    }
    return elements;
}

TEST(ZeroValueRules, EachZeroGetsItsOwnHint) {
    Lines all;
    int id = kFirstId;
    for (const std::string amount : kAmounts) {
        all.push_back("hint UStVA_" + amount + "_Nullwertangabe_Hinweis " + std::to_string(id++) + " " + amount);
        EXPECT_EQ(findingsOf(returnXml(kUStVA, declare(amount, "0"))), Lines{all.back()});
    }
    // One return with the whole list must give the same lines in the order of their ids, so no
    // hint may hide another.
    EXPECT_EQ(findingsOf(returnXml(kUStVA, declareAll("0"))), all);
}

TEST(ZeroValueRules, NoHintWithoutANeedlessZero) {
    Elements corrected = declareAll("0");
    // With Kz10 at 1, the same zeros that gave a hint above give none.
    corrected["Kz10"] = "1";
    // A pair counts as zero only if both halves are: 0 with a tax of 0.01 gives no hint, nor does
    // 1 with a tax of 0.00.
    const Elements onlyHalfZero = {{"Kz35", "0"}, {"Kz36", "0.01"}, {"Kz46", "1"}, {"Kz47", "0.00"}};
    const Elements unwatched = {{"Kz66", "0.00"}, {"Kz81", "0"}, {"Kz83", "0.00"}, {"Kz87", "0"}, {"Kz90", "0"}};

    for (const Elements& changes : {corrected, declareAll("1"), onlyHalfZero, unwatched}) {
        const std::string xml = returnXml(kUStVA, changes);
        EXPECT_EQ(findingsOf(xml), Lines{}) << xml;
    }
}

}  // namespace
}  // namespace vesk_ustva_2024::test
