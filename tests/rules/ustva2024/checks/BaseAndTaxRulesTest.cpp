/*
 * Tests the pairs of a base and its tax: one must not come without the other, and the tax should
 * lie in a band that depends on the base. turnovers lists the pairs with their ids and bands,
 * expectBand probes both edges of a band, and euros writes an amount for the payload. Amounts are
 * whole cents, so the limits stay exact.
 */
#include <cstdint>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

struct Turnover {
    // Held without "Kz", because a rule name such as UStVA_Kz35_36_Gemeinsam has it only before
    // the base.
    std::string base;
    std::string tax;
    const char* pairId;
    const char* ratioId;
    /// The plausible tax, in cents, on a base of 1000 euros.
    std::int64_t lowest;
    // Both limits belong to the band.
    std::int64_t highest;
};

std::vector<Turnover> turnovers() {
    return {
        {"35", "36", "110085065", "11085142", 4000, 20000},  {"46", "47", "110085066", "11085143", 4000, 20000},
        {"73", "74", "110085068", "11085144", 4000, 20000},  {"76", "80", "110085069", "11085145", 4300, 11000},
        {"84", "85", "110085072", "11085146", -1000, 20000}, {"94", "96", "110085071", "11085147", 15000, 20000},
        {"95", "98", "110085070", "11085148", 4000, 20000},
    };
}

std::string euros(std::int64_t cents) {
    // Expects at least three digits, of which the last two are the cents: -1001 becomes "-10.01".
    const std::string digits = std::to_string(std::abs(cents));
    return (cents < 0 ? "-" : "") + digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
}

void expectBand(const Turnover& turnover, const std::string& base, std::int64_t lowest, std::int64_t highest) {
    const std::string hint = "hint UStVA_Kz" + turnover.base + "_und_" + turnover.tax + "_Verhaeltnis_Hinweis " +
                             turnover.ratioId + " Kz" + turnover.tax;
    // For 76 and 80 on a base of 1000 these are 42.99, 43.00, 110.00 and 110.01, and only the
    // outer two get the hint.
    for (const std::int64_t tax : {lowest - 1, lowest, highest, highest + 1}) {
        const std::string xml = returnXml(kUStVA, {{"Kz" + turnover.base, base}, {"Kz" + turnover.tax, euros(tax)}});
        EXPECT_EQ(findingsOf(xml), tax < lowest || tax > highest ? Lines{hint} : Lines{}) << xml;
    }
}

TEST(BaseAndTaxRules, OneWithoutTheOtherIsAnErrorOnTheBase) {
    for (const Turnover& turnover : turnovers()) {
        const std::string base = "Kz" + turnover.base;
        const std::string tax = "Kz" + turnover.tax;
        const Lines error = {"error UStVA_" + base + "_" + turnover.tax + "_Gemeinsam " + turnover.pairId + " " + base};
        // A base of 0 counts as given, so it needs its tax.
        EXPECT_EQ(findingsOf(returnXml(kUStVA, {{base, "0"}})), error);
        EXPECT_EQ(findingsOf(returnXml(kUStVA, {{tax, "500.00"}})), error);
        EXPECT_EQ(findingsOf(returnXml(kUStVA, {{base, "1000"}, {tax, "x"}})), Lines{"formal " + tax});
    }
}

TEST(BaseAndTaxRules, ATaxOneCentOutsideItsBandGetsAHint) {
    for (const Turnover& turnover : turnovers()) {
        expectBand(turnover, "1000", turnover.lowest, turnover.highest);
        // A negative base mirrors the band, so the limits swap places as well as signs: 43.00 to
        // 110.00 becomes -110.00 to -43.00.
        expectBand(turnover, "-1000", -turnover.highest, -turnover.lowest);
        expectBand(turnover, "0", -1000, 1000);
    }
}

// The band of 76 and 80 runs from 5.3 % less 10 euros to 10 % plus 10 euros. Here it starts at
// 5,299,999,989.894, so a tax ending in .90 is inside and one ending in .89 is not; rounding the
// limit to cents would let the latter through.
TEST(BaseAndTaxRules, LimitsAreNotRounded) {
    // 5.3 % of this base is 5,299,999,999.894 euros.
    expectBand(turnovers()[3], "99999999998", 529'999'998'990, 1'000'000'000'980);
}

}  // namespace
}  // namespace vesk_ustva_2024::test
