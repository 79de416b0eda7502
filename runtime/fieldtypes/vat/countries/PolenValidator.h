#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Poland: ten digits; the last is the weighted sum modulo 11.
class PolenValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "PL"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
        return hasDigits(nummer, 10) && checkDigitOf(nummer) == weightedSum(nummer, kWeights) % 11;
    }
};

}  // namespace tolvarrules_54_0
