/*
 * Tests the hints for a period that has not begun or not ended, and how they interact with the
 * checks of Jahr and Zeitraum. Each test states its reference day through CheckOptions::today,
 * which check passes on as the Stichtag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/ustva2024/PayloadCheck.h"

namespace vesk_ustva_2024::test {
namespace {

constexpr const char* kFuture = "hint UStVA_Zeitraum_Zukunft 11085134 Zeitraum";
constexpr const char* kNotEnded = "hint UStVA_Zeitraum_nicht_beendet 11085136 Zeitraum";

TEST(PeriodRules, APeriodIsFutureBeforeItsFirstDayAndOpenUntilItsLast) {
    // Codes 41 to 44 cover three months each, the other codes here a single one. 2024 is a leap
    // year, so 02 ends on the 29th.
    const struct {
        const char* code;
        const char* dayBefore;
        const char* firstDay;
        const char* lastDay;
        const char* dayAfter;
    } periods[] = {
        {"01", "2023-12-31", "2024-01-01", "2024-01-31", "2024-02-01"},
        {"02", "2024-01-31", "2024-02-01", "2024-02-29", "2024-03-01"},
        {"10", "2024-09-30", "2024-10-01", "2024-10-31", "2024-11-01"},
        {"12", "2024-11-30", "2024-12-01", "2024-12-31", "2025-01-01"},
        {"41", "2023-12-31", "2024-01-01", "2024-03-31", "2024-04-01"},
        {"42", "2024-03-31", "2024-04-01", "2024-06-30", "2024-07-01"},
        {"43", "2024-06-30", "2024-07-01", "2024-09-30", "2024-10-01"},
        {"44", "2024-09-30", "2024-10-01", "2024-12-31", "2025-01-01"},
    };
    for (const auto& period : periods) {
        SCOPED_TRACE(period.code);
        const std::string xml = returnXml(kUStVA, {{"Zeitraum", period.code}});
        // The last second before the period still counts as before it.
        EXPECT_EQ(findingsOf(xml, {.today = period.dayBefore + std::string(" 23:59:59")}), Lines{kFuture});
        EXPECT_EQ(findingsOf(xml, {.today = period.firstDay}), Lines{kNotEnded});
        // The time of day must not end the period early: it is open through the last second of its
        // last day.
        EXPECT_EQ(findingsOf(xml, {.today = period.lastDay + std::string(" 23:59:59")}), Lines{kNotEnded});
        EXPECT_EQ(findingsOf(xml, {.today = period.dayAfter}), Lines{});
    }
}

TEST(PeriodRules, TheYearDecidesFirstAndBothFieldsAreNeeded) {
    const std::string wrongYear = "error UStVA_Jahr_gleich_VZ 110085047 Jahr";
    // On 15 May 2024, 05 of 2025 lies in the future although the month is the current one, so the
    // year has to be compared before the month; 05 of 2023 has ended and gets no hint. Without
    // Jahr or Zeitraum there is no hint on the period, and a rejected Zeitraum is not reported as
    // missing.
    const std::pair<Elements, Lines> cases[] = {
        {{{"Jahr", "2025"}, {"Zeitraum", "05"}}, {wrongYear, kFuture}},
        {{{"Jahr", "2023"}, {"Zeitraum", "05"}}, {wrongYear}},
        {{{"Jahr", "2025"}, {"Zeitraum", kRemoved}},
         {"error UStVA_Zeitraum_Pflichtfeld 110085037 Zeitraum", wrongYear}},
        {{{"Jahr", kRemoved}, {"Zeitraum", "05"}}, {"error UStVA_Jahr_Pflichtfeld 110085048 Jahr"}},
        {{{"Zeitraum", "5"}}, {"formal Zeitraum"}},
    };
    for (const auto& [changes, expected] : cases) {
        const std::string xml = returnXml(kUStVA, changes);
        EXPECT_EQ(findingsOf(xml, {.today = "2024-05-15"}), expected) << xml;
    }
}

}  // namespace
}  // namespace vesk_ustva_2024::test
