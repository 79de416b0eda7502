#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Luxembourg: six digits and two for their remainder modulo 89.
class LuxemburgValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "LU"; }

    bool check(std::string_view nummer) const override {
        return hasDigits(nummer, 8) && digitsValue(nummer.substr(6)) == digitsValue(nummer.substr(0, 6)) % 89;
    }
};

}  // namespace tolvarrules_54_0
