/*
 * Checks date arithmetic, parts, extremes and ordering of QOVDate, plus the basic state rules of
 * QOVDateRange. Shifting and counting work in whole units from Year to Second and have to stay
 * within the years 1400 to 9999. Besides its date and time a value carries a state (empty, invalid
 * or unknown), which passes through arithmetic into the results, including the flags of resulting
 * numbers.
 */
#include <boost/date_time/posix_time/posix_time_io.hpp>
#include <gmock/gmock.h>

#include "runtime/values/QOVDate.h"
#include "runtime/values/QOVDateRange.h"
#include "tests/runtime/values/RuleValues.h"

namespace tolvarrules_54_0 {
namespace {

using enum DateUnit;

// Builds a date with neither state flag set.
QOVDate known(const std::string& text) {
    return {moment(text), false, false};
}

TEST(QOVDate, ShiftsByWholeUnits) {
    // A year shift keeps the end of a month: 2023-02-28 is the last of February and moves to
    // 2024-02-29, while 2024-02-28 is not and stays on the 28th. A month shift only shortens a day
    // that does not exist, so 12 months from 2023-02-28 give 2024-02-28. Fractions are cut toward
    // zero, making -2.9 days two days back. A unit without an enumerator counts as seconds.
    const struct {
        const char* start;
        const char* count;
        DateUnit unit;
        const char* result;
    } cases[] = {
        {"2023-02-28", "1", Year, "2024-02-29"},
        {"2024-02-28", "4", Year, "2028-02-28"},
        {"2024-02-29", "-1", Year, "2023-02-28"},
        {"2023-02-28", "12", Month, "2024-02-28"},
        {"2024-03-31 08:15:00", "1", Month, "2024-04-30 08:15:00"},
        {"2024-01-31", "-14", Month, "2022-11-30"},
        {"1400-01-01", "103199", Month, "9999-12-01"},
        {"2024-03-01", "-2.9", Day, "2024-02-28"},
        {"2024-03-01", "25", Hour, "2024-03-02 01:00:00"},
        {"2024-03-01", "61", Minute, "2024-03-01 01:01:00"},
        {"9999-12-31", "86399", DateUnit{99}, "9999-12-31 23:59:59"},
        {"1400-01-02", "-86400", Second, "1400-01-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(known(c.start).plus(number(c.count), c.unit).getDateTime(), moment(c.result)) << c.result;
    }
}

TEST(QOVDate, NoUnitShiftsBeyondTheCalendar) {
    const auto outOfRange = testing::ThrowsMessage<std::out_of_range>("Year is out of valid range: 1400..9999");
    const QOVDate last = known("9999-12-31 23:59:59");
    const QOVDate first = known("1400-01-01");
    for (const DateUnit unit : {Year, Month, Day, Hour, Minute, Second}) {
        // 65536 and 12 * 65536 would become 0 if a count, or the years made from months, were
        // narrowed to 16 bits, and the shift would then wrongly seem to succeed. One unit is
        // already too much because both dates sit at the edge of the calendar.
        for (const int count : {1, 65536, 12 * 65536, INT32_MAX}) {
            EXPECT_THAT([&] { last.plus(QOVRationalNumber(count), unit); }, outOfRange);
            EXPECT_THAT([&] { first.plus(QOVRationalNumber(-count), unit); }, outOfRange);
        }
    }
}

TEST(QOVDate, CountsWholeUnitsInBothDirections) {
    // Counting mirrors shifting: one year from 2023-02-28 leads to 2024-02-29, so 2024-02-28 gives
    // 0 years but 12 months. A unit counts once its time of day is reached too; from January 1 at
    // noon to March 1 at midnight is one month. The row ending in 9999-12-31 must give 13 although
    // a 14th month would leave the calendar.
    const struct {
        const char* from;
        const char* to;
        DateUnit unit;
        int count;
    } cases[] = {
        {"2024-02-29", "2025-02-28", Year, 1},           {"2024-03-15", "2025-03-14", Year, 0},
        {"2023-02-28", "2024-02-28", Year, 0},           {"2023-02-28", "2024-02-28", Month, 12},
        {"2024-01-31", "2024-02-28", Month, 0},          {"2024-01-31", "2024-02-29", Month, 1},
        {"2024-01-01 12:00:00", "2024-03-01", Month, 1}, {"9998-11-01", "9999-12-31", Month, 13},
        {"2024-01-01 12:00:00", "2024-01-03", Day, 1},   {"2024-01-01 12:00:01", "2024-01-02", Hour, 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QOVDate::difference(known(c.from), known(c.to), c.unit).getInt(), c.count) << c.from << " " << c.to;
        // Swapping the dates changes only the sign.
        EXPECT_EQ(QOVDate::difference(known(c.to), known(c.from), c.unit).getInt(), -c.count) << c.to << " " << c.from;
    }
    // 36524 days of 86400 seconds exceed the 32-bit range, so the result is compared as text.
    EXPECT_EQ(show(QOVDate::difference(known("1900-01-01"), known("2000-01-01"), Second)), "3155673600");
}

TEST(QOVDate, GivesItsParts) {
    const QOVDate date = known("2024-07-05 13:14:15");
    std::string parts;
    for (const DateUnit unit : {Year, Month, Day, Hour, Minute, Second}) {
        parts += show(date.getPart(unit)) + ";";
    }
    EXPECT_EQ(parts, "2024;7;5;13;14;15;");
}

// A date has no direction of uncertainty, so a count that may only be smaller makes the whole date
// unknown. In the other direction an unknown date yields a number open both ways, LS. Invalid
// outweighs unknown, as the last line shows.
TEST(QOVDate, ArithmeticCarriesTheStateOfItsOperands) {
    const QOVDate date = known("2024-07-05");
    EXPECT_TRUE(date.plus(number("1 I"), Day).isInvalid());
    EXPECT_TRUE(date.plus(number("1 S"), Day).isUnknown());
    EXPECT_FALSE(date.plus(number("NaN"), Day).hasValue());
    EXPECT_FALSE(QOVDate::empty().plus(number("1"), Year).hasValue());
    EXPECT_EQ(show(QOVDate::difference(date, QOVDate::invalid(), Day)), "0 I");
    EXPECT_EQ(show(QOVDate::difference(QOVDate::unknown(), date, Day)), "0 LS");
    EXPECT_EQ(show(date.asUnknown().getPart(Month)), "7 LS");
    EXPECT_EQ(show(QOVDate::empty().getPart(Year)), "0");
    EXPECT_EQ(show(QOVDate::invalid().asUnknown().getPart(Year)), "0 I");
}

TEST(QOVDate, ExtremesPassOverADateWithoutValue) {
    const QOVDate early = known("2024-01-01");
    const QOVDate late = known("2024-01-02");
    EXPECT_EQ(QOVDate::max(early, late).getDateTime(), late.getDateTime());
    EXPECT_EQ(QOVDate::min(early, late).getDateTime(), early.getDateTime());
    for (const auto extreme : {QOVDate::min, QOVDate::max}) {
        // The present date wins in either operand order, but the result stays unknown because the
        // other date might have been more extreme.
        for (const QOVDate& result : {extreme(early, QOVDate::unknown()), extreme(QOVDate::unknown(), early)}) {
            EXPECT_EQ(result.getDateTime(), early.getDateTime());
            EXPECT_TRUE(result.isUnknown());
        }
        EXPECT_FALSE(extreme(QOVDate::empty(), QOVDate::empty()).hasValue());
        EXPECT_TRUE(extreme(early, QOVDate::invalid()).isInvalid());
    }
}

TEST(QOVDate, OrdersByDateTimeThenByState) {
    // Listed in the expected order: the date decides first, then a known value precedes an unknown
    // one, and entries without a date come last as empty, invalid, unknown. Comparing all index
    // pairs also covers that no entry is less than itself.
    const std::vector dates{known("2024-01-01"), known("2024-01-01").asUnknown(),
                            known("2024-01-02"), QOVDate::empty(),
                            QOVDate::invalid(),  QOVDate::unknown()};
    for (std::size_t i = 0; i < dates.size(); ++i) {
        for (std::size_t j = 0; j < dates.size(); ++j) {
            EXPECT_EQ(dates[i] < dates[j], i < j) << i << " " << j;
        }
    }
}

TEST(QOVDateRange, NeedsBothBoundsAndComparesItsState) {
    EXPECT_FALSE(QOVDateRange(moment("2024-01-01"), {}, false, false).hasValue());
    // Unlike compareDateRanges, these operators do look at the state: two empty ranges are equal,
    // an empty and an unknown one are not.
    EXPECT_TRUE(QOVDateRange::empty() == QOVDateRange::empty());
    EXPECT_TRUE(QOVDateRange::empty() != QOVDateRange::unknown());
}

}  // namespace
}  // namespace tolvarrules_54_0
