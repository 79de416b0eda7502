/*
 * Checks the verifiers for BIC and IBAN through the ids they answer, which tell a fault of form
 * from one of country or check digits.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/ExpectIds.h"

namespace tolvarrules_54_0 {
namespace {

TEST(BankVerifier, Bic) {
    // Lower case is accepted in other places, but the country code must be in capitals: ABCDdeFF
    // gives 102.
    expectIds("BIC", {{0, {"ABCDDEFF", "abcdAD2x", "ABCDYTFF123"}},
                      {101, {"ABCDDEFF1", "ABCDDEFF12", "ABC1DEFF", "ABCDDEFF\n"}},
                      {102, {"ABCDdeFF", "ABCDUS33"}}});
}

TEST(BankVerifier, Iban) {
    // DE58 and DE59 before the same digits differ only in the check digits, so the second gives
    // 604.
    expectIds(
        "IBAN",
        {
            {0,
             {"DE58123456780123456789", "AT151234512345678901", "AD7112345678abcdEFGH1234", "VA79123123456789012345"}},
            {601, {"DE58 1234 5678 0123 4567 89", "DE58", "DE58123456780123456789\n"}},
            {602, {"de58123456780123456789", "BR8712345678123451234567890C1", "ZZ1212345"}},
            {603, {"DE44123456780000000000", "DE1412345678012345678", "VA331234"}},
            {604, {"DE59123456780123456789", "AD7112345678abcdEFGI1234"}},
        });
}

TEST(BankVerifier, InternationalIbanNeedsANationalFormatOnlyWhereOneIsKnown) {
    // Brazil passes here but not as a plain IBAN. US1212345 needs only right check digits, while
    // BR651234 fails on its national format.
    expectIds(
        "IBANinternational",
        {
            {0,
             {"FI8112345612345671", "BR8712345678123451234567890C1", "XK091234123456789012", "US1212345", "VA331234"}},
            {2001, {"de58123456780123456789"}},
            {2002, {"DE44123456780000000000", "DE1412345678012345678", "BR651234"}},
            {2003, {"DE59123456780123456789", "US1312345"}},
        });
}

}  // namespace
}  // namespace tolvarrules_54_0
