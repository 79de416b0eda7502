#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Slovakia: ten digits that are a multiple of 11. The first is not 0, the third not 0, 1, 5 or 6.
class SlowakeiValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "SK"; }

    bool check(std::string_view nummer) const override {
        return hasDigits(nummer, 10) && nummer[0] != '0' && isOneOf(nummer[2], "234789") &&
               longDigitsValue(nummer) % 11 == 0;
    }
};

}  // namespace tolvarrules_54_0
