#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Belgium: eight digits, the first being 0 or 1, and two check digits from 01 to 97 that fill the number up to a
/// multiple of 97.
class BelgienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "BE"; }

    bool check(std::string_view nummer) const override {
        return hasDigits(nummer, 10) && isOneOf(nummer[0], "01") &&
               digitsValue(nummer.substr(8)) == 97 - digitsValue(nummer.substr(0, 8)) % 97;
    }
};

}  // namespace tolvarrules_54_0
