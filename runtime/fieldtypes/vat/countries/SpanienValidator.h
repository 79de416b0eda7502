#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Spain: seven digits between a first character, which tells the kind of holder, and a check character. A legal entity
/// has the Luhn check digit of the seven, or a letter in its place; a person has a letter for the number modulo 23.
class SpanienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "ES"; }

    bool check(std::string_view nummer) const override {
        if (nummer.size() != 9 || !isAllDigits(nummer.substr(1, 7))) {
            return false;
        }
        return isLegalEntity(nummer) || isPerson(nummer);
    }

private:
    static bool isLegalEntity(std::string_view nummer) {
        constexpr std::string_view kCheckLetters = "JABCDEFGHI";
        const int checkDigit = luhnCheckDigit(nummer.substr(1, 7));
        return (isOneOf(nummer[0], "ABCDEFGHJUV") && nummer.back() == '0' + checkDigit) ||
               (isOneOf(nummer[0], "ABCDEFGHNPQRSW") && nummer.back() == kCheckLetters[checkDigit]);
    }

    static bool isPerson(std::string_view nummer) {
        constexpr std::string_view kCheckLetters = "TRWAGMYFPDXBNJZSQVHLCKE";
        // A letter in front stands for the digit below it.
        constexpr std::string_view kKinds = "0123456789KLMXYZ";
        constexpr std::string_view kDigit = "0123456789000012";
        const std::size_t kind = kKinds.find(nummer[0]);
        if (kind == std::string_view::npos) {
            return false;
        }
        const int number = digitValue(kDigit[kind]) * 10'000'000 + digitsValue(nummer.substr(1, 7));
        return nummer.back() == kCheckLetters[number % 23];
    }
};

}  // namespace tolvarrules_54_0
