#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/runtime/values/RuleValues.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using namespace test_support;
using Controller = RuntimeController;

QOVDate at(const std::string& text) {
    return {moment(text), false, false};
}

TEST(RuntimeControllerCalendar, EachOperationWorksInItsOwnUnit) {
    const QOVDate start = at("2023-01-31 10:20:30");
    // A row ties together three functions of one unit: adding 3 and measuring the distance must
    // give 3 again. The month row is the delicate one, because 31 January plus 3 months is cut to
    // 30 April and must still count as 3 full months.
    const struct {
        decltype(&Controller::addYears) add;
        decltype(&Controller::yearsBetween) between;
        decltype(&Controller::getYear) part;
        const char* later;
        const char* itsPart;
    } units[] = {
        {Controller::addYears, Controller::yearsBetween, Controller::getYear, "2026-01-31T10:20:30", "2026"},
        {Controller::addMonths, Controller::monthsBetween, Controller::getMonth, "2023-04-30T10:20:30", "4"},
        {Controller::addDays, Controller::daysBetween, Controller::getDay, "2023-02-03T10:20:30", "3"},
        {Controller::addHours, Controller::hoursBetween, Controller::getHour, "2023-01-31T13:20:30", "13"},
        {Controller::addMinutes, Controller::minutesBetween, Controller::getMinute, "2023-01-31T10:23:30", "23"},
        {Controller::addSeconds, Controller::secondsBetween, Controller::getSecond, "2023-01-31T10:20:33", "33"}};
    for (const auto& unit : units) {
        const QOVDate later = unit.add(start, number("3"));
        EXPECT_EQ(show(later), unit.later);
        EXPECT_EQ(show(unit.between(start, later)), "3") << unit.later;
        EXPECT_EQ(show(unit.part(later)), unit.itsPart);
    }
}

TEST(RuntimeControllerCalendar, ADateOfNumbersTakesOverTheirState) {
    const auto date = [](auto... parts) { return show(Controller::dateFromParts(number(parts)...)); };
    EXPECT_EQ(date("29", "2", "2024"), "2024-02-29");
    EXPECT_EQ(date("31", "2", "2024"), "none");
    EXPECT_EQ(date("1", "2 L", "2024"), "2024-02-01 U");
    EXPECT_EQ(date("1 I", "2", "2024 L"), "none I");
    EXPECT_THROW(date("1", "NaN", "2024"), DivisionByZero);

    // Century and year combine as 20 * 100 + 0 = 2000. Century 0 with year 2024 would add up to a
    // valid year and is still refused, so the parts are checked and not just their sum.
    const auto inCentury = [](const char* century, const char* year) {
        return show(Controller::dateFromCentury(number("1"), number("2"), number(century), number(year)));
    };
    EXPECT_EQ(inCentury("20", "0"), "2000-02-01");
    EXPECT_EQ(inCentury("20", "0 LN"), "none U");
    EXPECT_EQ(inCentury("0", "2024"), "none");
    // In 32 bits this would wrap around to the year 2004.
    EXPECT_EQ(inCentury("42949693", "0"), "none");

    // A time is placed on 1970-01-01. Unlike a date, it loses its value as soon as one part
    // carries an L: "0 L" minutes give "none U".
    const auto time = [](auto... parts) { return show(Controller::timeFromParts(number(parts)...)); };
    EXPECT_EQ(time("23", "0", "59"), "1970-01-01T23:00:59");
    EXPECT_EQ(time("24", "0", "0"), "none");
    EXPECT_EQ(time("1", "0 L", "0"), "none U");
}

TEST(RuntimeControllerCalendar, AMomentSplitsIntoDayAndTimeAndJoinsAgain) {
    // getNow() returns this configured moment, which makes the expected values independent of the
    // system clock.
    CheckedBlock block({}, {}, {.stichtag = moment("2024-07-05 10:20:30")});
    const QOVDate now = block.controller().getNow();
    const QOVDate day = Controller::getDatePart(now);
    // Marking the moment as unknown before the split shows that the mark survives getTimePart()
    // and reaches the joined moment, although the day has none.
    const QOVDate time = Controller::getTimePart(now.asUnknown());
    EXPECT_EQ(show(day), "2024-07-05");
    EXPECT_EQ(show(time), "1970-01-01T10:20:30 U");
    EXPECT_EQ(show(Controller::combineDateTime(day, time)), "2024-07-05T10:20:30 U");
    EXPECT_EQ(show(Controller::combineDateTime(day, Controller::getTimePart(QOVDate::invalid()))), "none I");
    EXPECT_EQ(show(Controller::getDatePart(QOVDate::unknown())), "none U");
}

TEST(RuntimeControllerCalendar, TextsAndRangesYieldTheirBounds) {
    // The position in the list is the child's index, so the sixth Vorname and the third Betreuung
    // asked for below have no value and must come out as unknown.
    CheckedBlock block(perChild("Vorname", {"00.02.2024", "00.00.2023", "00.00.0000", "31.02.2024", "morgen"}) +
                       perChild("Betreuung", {"01.02.2024-05.03.2024", "x"}));
    const RuntimeController& controller = block.controller();
    const auto child = [](const char* name, std::int32_t index) {
        return RtInternalIdentifier(name, {1, index, 1}, kNoUsb);
    };
    // Zeros leave a part open: "00.02.2024" spans 1 to 29 February, "00.00.2023" the whole year.
    // With all parts zero nothing is left to bound, and the result is invalid. The flag selects
    // the lower bound when true and the upper one when false.
    const auto bounds = [&](std::int32_t index) {
        return show(controller.dateWithBoundary(child("Vorname", index), true, "dd.MM.yyyy")) + ", " +
               show(controller.dateWithBoundary(child("Vorname", index), false, "dd.MM.yyyy"));
    };
    EXPECT_EQ(bounds(1), "2024-02-01, 2024-02-29");
    EXPECT_EQ(bounds(2), "2023-01-01, 2023-12-31");
    EXPECT_EQ(bounds(3), "none I, none I");
    EXPECT_EQ(bounds(4), "none, none");
    EXPECT_THROW(bounds(5), std::runtime_error);
    EXPECT_EQ(bounds(6), "none U, none U");

    EXPECT_EQ(show(controller.getRangeStart(child("Betreuung", 1))), "2024-02-01");
    EXPECT_EQ(show(controller.getRangeEnd(child("Betreuung", 1))), "2024-03-05");
    EXPECT_EQ(show(controller.getRangeEnd(child("Betreuung", 2))), "none I");
    EXPECT_EQ(show(controller.getRangeStart(child("Betreuung", 3))), "none U");

    // The year 2024 is not in the text; a pattern without a year still has to yield a full date.
    // An empty text gives an unmarked "none", in contrast to an absent field.
    EXPECT_EQ(show(controller.dateFromText("29.02.", "dd.MM.")), "2024-02-29");
    EXPECT_EQ(show(controller.dateFromText("", "dd.MM.")), "none");
}

}  // namespace
}  // namespace tolvarrules_54_0
