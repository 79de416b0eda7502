/*
 * Checks the two short date types, whose valid values must match the pattern exactly and name a
 * real month or day.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/ExpectIds.h"

namespace tolvarrules_54_0 {
namespace {

TEST(DatumVerifier, MonthAndYear) {
    expectIds("DATUM_MMJJ",
              {{0, {"01.00", "10.99", "12.24"}}, {401, {"00.24", "13.24", "1.24", "12.2024", "12-24", "12.24\n", ""}}});
}

TEST(DatumVerifier, DayMonthAndYear) {
    // A two-digit year still decides on leap days: 29 February passes for 24 and 00 but not for
    // 23.
    expectIds("DATUM_TTMMJJ", {{0, {"29.02.24", "29.02.00", "30.04.24", "31.12.99"}},
                               {401,
                                {"29.02.23", "30.02.24", "31.11.24", "32.01.24", "00.05.24", "10.00.24", "10.13.24",
                                 " 1.05.24", "01.05.2024"}}});
}

}  // namespace
}  // namespace tolvarrules_54_0
