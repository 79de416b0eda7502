#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Austria: a "U", seven digits and a check digit, which fills up their Luhn sum plus 4 to a multiple of 10. Unlike in
/// a Luhn number, the seventh digit is not doubled.
class AustriaValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "AT"; }

    bool check(std::string_view nummer) const override {
        if (!nummer.starts_with('U') || !hasDigits(nummer.substr(1), 8)) {
            return false;
        }
        const int sum = luhnSum(nummer.substr(1, 7));
        return checkDigitOf(nummer) == complementToMultiple(sum + 4, 10);
    }
};

}  // namespace tolvarrules_54_0
