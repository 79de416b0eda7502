#pragma once

#include <string_view>

namespace tolvarrules_54_0 {

/// The pattern of a whole IBAN of a SEPA country; empty for any other code. Case matters.
std::string_view findSepaIbanPattern(std::string_view country);

/// The pattern of a whole IBAN of any country whose format is known; empty for any other code. Case matters.
std::string_view findInternationalIbanPattern(std::string_view country);

/// Whether the IBAN matches the pattern of its country. A German one must not have the account number 0.
bool hasNationalIbanFormat(std::string_view iban, std::string_view pattern);

/// The test of ISO 13616, for a text of at least four letters and digits.
bool hasValidIbanCheckDigits(std::string_view iban);

}  // namespace tolvarrules_54_0
