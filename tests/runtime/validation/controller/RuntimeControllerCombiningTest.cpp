#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/runtime/validation/References.h"
#include "tests/runtime/values/RuleValues.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using namespace test_support;

/// Sum, minimum, maximum, first value and distinct count.
std::string combined(const RuntimeController& controller, FieldReferences list) {
    return show(controller.sumNumbers({}, list)) + ", " + show(controller.minNumber({}, list)) + ", " +
           show(controller.maxNumber({}, list)) + ", " + show(controller.firstNumber({}, list)) + ", " +
           show(controller.countDistinctNumbers({}, list));
}

TEST(RuntimeControllerCombining, MissingNumbersDecideInWhichDirectionsAResultMayMove) {
    // Take {"4", "", "9", "4", "1"}: the sum is 18 and could grow (L), the minimum 1 could fall
    // (S), the maximum 9 could rise (L), and the distinct values 4, 9, 1 could become more (3 L).
    // The first value stays unmarked, because the gap lies behind it. One unreadable "x" makes all
    // five results invalid.
    const struct {
        std::vector<std::string> ages;
        const char* expected;
    } cases[] = {
        {{"4", "0", "9", "4", "1"}, "18, 0, 9, 4, 4"},
        {{"4", "", "9", "4", "1"}, "18 L, 1 S, 9 L, 4, 3 L"},
        {{"", "5", "9", "4", "1"}, "19 L, 1 S, 9 L, 5 S, 4 L"},
        // Limiting the range marks values as missing before the first one is seen.
        {{"4", "9"}, "13 L, 4 S, 9 L, 4 S, 2 L"},
        {{}, "0 LS, 0 LS, 0 LS, 0 LS, 0 L"},
        {{"4", "x", "9"}, "0 I, 0 I, 0 I, 0 I, 0 I"},
    };
    for (const auto& entry : cases) {
        CheckedBlock block(perChild("Alter", entry.ages));
        EXPECT_EQ(combined(block.controller(), children("Alter")), entry.expected);
    }
}

TEST(RuntimeControllerCombining, SignsFiltersAndUsbUnitsWidenTheResult) {
    CheckedBlock block(perChild("Alter", {"4", "5", "6", "7", "8"}) +
                       std::vector<Value>{{"Wert", "-1.50", {1, 1}, 1}, {"Wert", "4.00", {1, 1}, 2}});
    const RuntimeController& controller = block.controller();
    // Accepts rows 1 and 2, that is 4 + 5 = 9. Every result gets both marks although no row is
    // empty, since the rejected rows leave it open in both directions.
    const FirstTwoRows filter;
    EXPECT_EQ(combined(controller, children("Alter", &filter)), "9 LS, 4 LS, 5 LS, 4 LS, 2 LS");
    EXPECT_EQ(combined(controller, references({"Wert@1-2@1@1"})), "2.5, -1.5, 4, -1.5, 2");
    // No Wert exists for the third unit. As this field can be negative, the missing value may move
    // the sum either way, whereas a gap in Alter just adds an L.
    EXPECT_EQ(combined(controller, references({"Wert@1-3@1@1"})), "2.5 LS, -1.5 S, 4 L, -1.5 S, 2 L");
    EXPECT_EQ(combined(controller, references({"Alter@-2@1@2@1", "Betrag_0@-2@1@1"})), "5 LS, 5 S, 5 L, 5, 1 L");
    // An empty list is complete and gives plain zeros. References that find nothing, as in the
    // test before, give zeros with marks.
    EXPECT_EQ(combined(controller, {}), "0, 0, 0, 0, 0");
}

TEST(RuntimeControllerCombining, RowsThatALargeWalkSkipsCountAsMissing) {
    SyntheticTables tables;
    // The group must allow 200 rows, or the range below would exceed it. Two rows are filled, and
    // the 198 between them have to count as gaps even if the walk passes over them: 4 + 5 = 9 with
    // an L.
    tables.gruppe("/Akte/Kind").maxIndex = 200;
    CheckedBlock block({{"Alter", "4", {1, 1, 1}}, {"Alter", "5", {1, 200, 1}}}, tables);
    EXPECT_EQ(show(block.controller().sumNumbers({}, references({"Alter@-2@1@1-200@1"}))), "9 L");
}

TEST(RuntimeControllerCombining, AFirstDateIsUnknownOnlyAfterAGap) {
    SyntheticTables tables;
    // Alter becomes a date field for this test, so the eight digits are read as year, month and
    // day.
    tables.feld("Alter").format = &synthetic::kDate;
    const FirstTwoRows firstTwo;
    // Minimum and maximum turn unknown with a gap at any place, the first date just with a gap
    // before it. A filter marks the first date as well, even when the first row is accepted. An
    // unreadable date spoils all four results, although a readable one comes earlier.
    const struct {
        std::vector<std::string> dates;
        const IterationFilter* filter;
        const char* minMaxFirstDistinct;
    } cases[] = {
        {{"20240305", "20230101", "20241231", "20230101", "20240101"},
         nullptr,
         "2023-01-01, 2024-12-31, 2024-03-05, 4"},
        {{"20240305", "20230101"}, nullptr, "2023-01-01 U, 2024-03-05 U, 2024-03-05, 2 L"},
        {{"", "20230101"}, nullptr, "2023-01-01 U, 2023-01-01 U, 2023-01-01 U, 1 L"},
        {{"20240305", "20230101", "20200101"}, &firstTwo, "2023-01-01 U, 2024-03-05 U, 2024-03-05 U, 2 LS"},
        {{}, nullptr, "none U, none U, none U, 0 L"},
        {{"20240305", "x", "20230101"}, nullptr, "none I, none I, none I, 0 I"},
    };
    for (const auto& entry : cases) {
        CheckedBlock block(perChild("Alter", entry.dates), tables);
        const RuntimeController& controller = block.controller();
        const auto list = children("Alter", entry.filter);
        EXPECT_EQ(show(controller.minDate({}, list)) + ", " + show(controller.maxDate({}, list)) + ", " +
                      show(controller.firstDate({}, list)) + ", " + show(controller.countDistinctDates({}, list)),
                  entry.minMaxFirstDistinct);
    }
}

TEST(RuntimeControllerCombining, AFirstRangeMindsGapsButAFirstTextDoesNot) {
    CheckedBlock block(perChild("Vorname", {"", "A", "A", "B"}) +
                       perChild("Betreuung", {"", "01.01.2024-31.01.2024", "01.03.2024-31.03.2024", "x"}));
    const RuntimeController& controller = block.controller();
    // Rows 2 to 3 give January as it is. Starting at the empty row 1 gives the same range, marked
    // unknown. Including "x" in row 4 makes the result invalid, even though row 2 alone could have
    // answered.
    const auto range = [&](const char* text) { return controller.firstDateRange({}, references({text})); };
    const QOVDateRange january(moment("2024-01-01"), moment("2024-01-31"), false, false);
    EXPECT_TRUE(range("Betreuung@-2@1@2-3@1") == january);
    EXPECT_TRUE(range("Betreuung@-2@1@1-3@1") == january.asUnknown());
    EXPECT_TRUE(range("Betreuung@-2@1@1@1") == QOVDateRange::unknown());
    EXPECT_TRUE(range("Betreuung@-2@1@2-4@1") == QOVDateRange::invalid());

    const FirstTwoRows filter;
    // The filter admits an empty row and "A". Neither the gap nor the filter marks the text as
    // unknown; that happens when no text is found at all.
    const QOVString first = controller.firstString({}, children("Vorname", &filter));
    EXPECT_EQ(first.getText(), "A");
    EXPECT_FALSE(first.isUnknown());
    EXPECT_TRUE(controller.firstString({}, references({"Name@-2@1@1"})).isUnknown());
    EXPECT_EQ(show(controller.countDistinctStrings({}, children("Vorname"))), "2 L");
}

TEST(RuntimeControllerCombining, HeldValuesAreCombinedAsTheyAreAndNaNSwallowsNone) {
    // The mark comes from the value that decides. For the maximum, a -7 that may be even smaller
    // can never pass -3, so its S is dropped.
    EXPECT_EQ(show(RuntimeController::minOfNumbers({number("3"), number("0 LN")})), "0 L");
    EXPECT_EQ(show(RuntimeController::maxOfNumbers({number("-3"), number("-7 S")})), "-3");

    // Both NaN entries collapse into one, leaving 3 of 4 elements. The set therefore needs an
    // order in which NaN equals itself, which the plain < of floating-point numbers does not
    // provide.
    const NumberSet withNaN{number("NaN"), number("2"), number("1"), number("NaN")};
    EXPECT_EQ(withNaN.size(), 3U);
    EXPECT_TRUE(RuntimeController::maxOfNumbers(withNaN).isNaN());

    // The unknown date takes no part in the comparison but leaves its mark on both results.
    const QOVDate dates[] = {
        {moment("2024-05-01"), false, false}, QOVDate::unknown(), {moment("2024-02-01"), false, false}};
    EXPECT_EQ(show(RuntimeController::minOfDates(dates)), "2024-02-01 U");
    EXPECT_EQ(show(RuntimeController::maxOfDates(dates)), "2024-05-01 U");
}

TEST(RuntimeControllerCombining, ProductsPairTheFirstReferenceWithTheLast) {
    CheckedBlock block(perChild("Alter", {"2", "3", "", "x", "1"}) + perChild("Betrag_1", {"1.50", "-2.00", "4.00"}));
    const auto sum = [&](const std::vector<std::string>& texts) {
        return show(block.controller().sumOfProducts({}, references(texts)));
    };
    // The middle reference is ignored, and rows are paired by position: 2 * 1.50 + 3 * -2.00 = -3.
    // The third Betrag_1 has no partner and leaves no mark.
    EXPECT_EQ(sum({"Alter@-2@1@1-2@1", "Anzahl@-2@1@1", "Betrag_1@-2@1@1-3@1"}), "-3");
    EXPECT_EQ(sum({"Alter@-2@1@1-3@1", "Betrag_1@-2@1@1-3@1"}), "-3 L");
    // A single reference is both first and last, so its values are squared: 4 + 9 = 13.
    EXPECT_EQ(sum({"Alter@-2@1@1-2@1"}), "13");
    EXPECT_EQ(sum({"Alter@-2@1@1-2@1", "Betrag_1@-2@1@1-9@1"}), "-3 LS");
    EXPECT_EQ(sum({"Alter@-2@1@3-5@1", "Betrag_1@-2@1@1-3@1"}), "0 I");
    EXPECT_EQ(sum({}), "0");
}

}  // namespace
}  // namespace tolvarrules_54_0
