#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Germany: eight digits and a check digit by ISO 7064 MOD 11,10.
class DeutschlandValidator : public IUstIdNrValidator {
public:
    /// Only an economic identification number may begin with 0.
    explicit DeutschlandValidator(bool leadingZeroAllowed) : leadingZeroAllowed_(leadingZeroAllowed) {}

    std::string_view getCountryCode() const override { return "DE"; }

    bool check(std::string_view nummer) const override {
        return hasDigits(nummer, 9) && (leadingZeroAllowed_ || nummer[0] != '0') && passesMod11And10(nummer);
    }

private:
    bool leadingZeroAllowed_;
};

}  // namespace tolvarrules_54_0
