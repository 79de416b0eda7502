#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Italy: seven digits, three for the issuing office and a Luhn check digit.
class ItalienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "IT"; }

    bool check(std::string_view nummer) const override {
        return hasDigits(nummer, 11) && isOffice(digitsValue(nummer.substr(7, 3))) && passesLuhn(nummer);
    }

private:
    static bool isOffice(int code) {
        return isBetween(code, 1, 100) || code == 120 || code == 121 || code == 888 || code == 999;
    }
};

}  // namespace tolvarrules_54_0
