#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Croatia: ten digits and a check digit by ISO 7064 MOD 11,10.
class KroatienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "HR"; }

    bool check(std::string_view nummer) const override { return hasDigits(nummer, 11) && passesMod11And10(nummer); }
};

}  // namespace tolvarrules_54_0
