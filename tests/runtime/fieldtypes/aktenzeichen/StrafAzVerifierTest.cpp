/*
 * Checks the verifier of StrafAktenzeichen through its error ids: 1801 for the form, 1802 for the
 * check digit and 1803 for the office.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/ExpectIds.h"
#include "tests/support/FakeDefdaten.h"

namespace tolvarrules_54_0 {
namespace {

TEST(StrafAzVerifier, TheCheckDigitFollowsTheWrappedProduct) {
    const test_support::FakeDefdaten defdaten;
    // The number 9181D20241234567 takes 7 as its check digit and refuses 5, so the wrapping of the
    // product is part of the rule and must survive a change of integer type.
    expectIds("StrafAktenzeichen",
              {
                  // The remainders are zero, negative and positive.
                  {0, {"9181D202400000011", "9181D202412345677", "9102D202412345678"}},
                  {1801, {"9181d202412345677", "9181D20241234567", "9181D2024123456777"}},
                  // The exact product would give this digit.
                  {1802, {"9181D202412345675"}},
                  {1803, {"9981D202412345673"}},
              },
              &defdaten);
}

TEST(StrafAzVerifier, WithoutDefinitionDataOnlyTheOfficeGoesUnchecked) {
    expectIds("StrafAktenzeichen", {{0, {"9981D202412345673"}}, {1802, {"9981D202412345674"}}});
}

}  // namespace
}  // namespace tolvarrules_54_0
