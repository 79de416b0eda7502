/*
 * Checks which texts are read as a test date and which are refused with std::invalid_argument.
 */
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "comp/veskqov2/steps/validation/TestDatum.h"
#include "tests/support/DateTimes.h"

namespace vesk::qov2 {
namespace {

TEST(TestDatum, LaterGroupsOfTheTimeMayBeLeftOff) {
    // Missing minutes and seconds become 0. A fraction may follow a point or a comma, and digits
    // after the sixth are cut, not rounded: .1234569 gives .123456.
    const std::pair<const char*, const char*> cases[] = {
        {"20240315123456", "2024-03-15 12:34:56"},       {"202403151234", "2024-03-15 12:34:00"},
        {"2024022923", "2024-02-29 23:00:00"},           {"20240315123456.", "2024-03-15 12:34:56"},
        {"20240315123456,05", "2024-03-15 12:34:56.05"}, {"20240315123456.1234569", "2024-03-15 12:34:56.123456"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseTestDatum(text), test::at(expected)) << text;
    }
}

TEST(TestDatum, RefusesOtherFormsAndMomentsThatDoNotExist) {
    // The hour is required, so a date alone fails. Signs and separators are refused, as are 29
    // February 2023, month 13, year 0, hour 24 and second 60.
    for (const char* text :
         {"2024", "20240315", "20240315T120000", "2024-03-15 12", "20240315-1", "20240315120000.-5", "20230229120000",
          "20241301120000", "00000101120000", "20240315996161", "20240315240000", "20240315126000", "20240315120060"}) {
        EXPECT_THROW(parseTestDatum(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace vesk::qov2
