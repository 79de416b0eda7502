#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/runtime/validation/References.h"
#include "tests/runtime/values/RuleValues.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using namespace test_support;

TEST(RuntimeControllerCounts, ARowCountsOnceHoweverManyOfItsFieldsAreFilled) {
    // The first reference spans the rows, the list names the fields looked up in them. With
    // Vorname in rows 1 and 2 and Alter in rows 1 and 3, four values fill three rows: "3 L", as
    // rows 4 and 5 could still be added. Once all five rows count, the L disappears.
    const ReferencesByRow rows{
        {reference("/Akte/Kind@-2@1@1-5"), references({"Vorname@-2@1@1-5@1", "Alter@-2@1@1-5@1"})}};
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"1", "", "3"}, "3 L"}, {{"1", "2", "3", "4", "5"}, "5"}, {{"", "", "x", "4"}, "0 I"}};
    for (const auto& [ages, expected] : cases) {
        CheckedBlock block(perChild("Vorname", {"A", "B"}) + perChild("Alter", ages));
        EXPECT_EQ(show(block.controller().countPresentCombinations({}, rows)), expected);
    }
}

TEST(RuntimeControllerCounts, RowsTooManyForAnIntegerStillLeaveRoomForMore) {
    // Three such ranges multiply to about 9.9e27 possible rows, too many even for 64 bits. A
    // wrapped product could make the two filled rows look like all there are and lose the L.
    const std::string all = "@1-2147483647";
    const std::string levels = all + all + all;
    const ReferencesByRow rows{{reference("/Anlage" + levels), references({"Nr" + levels})},
                               {reference("/Akte/Posten/Teil@-2" + levels), references({"Menge@-2" + levels + "@1"})}};
    CheckedBlock block({{"Nr", "1", {1, 1}, 1}, {"Menge", "2", {1, 1, 1, 1}}});
    EXPECT_EQ(show(block.controller().countPresentCombinations({}, rows)), "2 L");
}

TEST(RuntimeControllerCounts, EqualValuesAreCountedByValueOrByText) {
    CheckedBlock block(perChild("Betrag_1", {"2.00", "3.00", "2.00"}) + perChild("Alter", {"2", "", "x"}));
    const RuntimeController& controller = block.controller();
    const FirstTwoRows filter;
    // Numbers are compared by value, so "2.00" equals 2. An empty field does not count as 0 but as
    // a possible further hit. With a filter, one hit gets LS, yet zero hits get just L, as a count
    // cannot fall below 0.
    const auto count = [&](const char* text, const char* value, const IterationFilter* rows = nullptr) {
        return show(controller.countEqualNumber({}, references({text}, rows), number(value)));
    };
    EXPECT_EQ(count("Betrag_1@-2@1@1-3@1", "2"), "2");
    EXPECT_EQ(count("Betrag_1@-2@1@1-4@1", "2"), "2 L");
    EXPECT_EQ(count("Betrag_1@-2@1@1-3@1", "2", &filter), "1 LS");
    EXPECT_EQ(count("Betrag_1@-2@1@1-3@1", "9", &filter), "0 L");
    EXPECT_EQ(count("Alter@-2@1@1-2@1", "0"), "0 L");
    EXPECT_EQ(count("Alter@-2@1@1-3@1", "2"), "0 I");
    // Here the text decides: "2.00" differs from "2", and the one hit is Alter in row 1.
    EXPECT_EQ(show(controller.countEqualText({}, references({"Betrag_1@-2@1@1-3@1", "Alter@-2@1@1@1"}), "2")), "1");
    EXPECT_EQ(show(controller.countEqualText({}, {}, "2")), "0");
}

TEST(RuntimeControllerCounts, IndicesTellWhereAnInstanceLies) {
    CheckedBlock block({{"Notiz", "a", {1, 2}}, {"Art", "B", {1, 3, 1}}, {"Nr", "1", {2, 1}, 1}, {"Anzahl", "x"}});
    const RuntimeController& controller = block.controller();
    // Index 3 is empty and lies behind the last filled one, so the result may grow. In the next
    // line the range ends at 2, and the gap at index 1 does not matter.
    EXPECT_EQ(show(controller.lastPresentIndex({}, references({"Notiz@-2@1@1-3", "Name@-2@1@1"}))), "2 L");
    EXPECT_EQ(show(controller.lastPresentIndex({}, references({"Notiz@-2@1@1-2"}))), "2");
    EXPECT_EQ(show(controller.lastPresentIndex({}, references({"Notiz@-2@1@1-2", "Anzahl@-2@1@1"}))), "0 I");

    EXPECT_EQ(show(controller.getFirstIndex({}, reference("Nr@1@2@1"))), "2");
    EXPECT_EQ(show(controller.getFirstIndex({}, reference("Nr@1@1@1"))), "0 I");

    // Looks a row up by its key in place of a number: the wildcard leaves the index open, and Art
    // "B" is found in row 3. A key that no row carries gives an invalid 0.
    const auto indexOfKey = [&](const char* key) {
        FieldReferenceBuilder posten;
        posten.setName("/Akte/Posten").setUsb(kNoUsb).addLayer(1).addLayer(kWildcardIndex).setSemanticText(key);
        return show(controller.getRepetitionIndex({}, posten.build()));
    };
    EXPECT_EQ(indexOfKey("B"), "3");
    EXPECT_EQ(indexOfKey("C"), "0 I");

    EXPECT_EQ(show(controller.getOccurrenceCount("Anlage", 1)), "1 L");
    EXPECT_EQ(show(controller.getUsbCount()), "1 L");
}

}  // namespace
}  // namespace tolvarrules_54_0
