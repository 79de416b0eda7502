#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Sweden: nine digits, a Luhn check digit and 01.
class SchwedenValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "SE"; }

    bool check(std::string_view nummer) const override {
        return hasDigits(nummer, 12) && nummer.ends_with("01") && passesLuhn(nummer.substr(0, 10));
    }
};

}  // namespace tolvarrules_54_0
