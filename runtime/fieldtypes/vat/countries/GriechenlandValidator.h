#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Greece, whose prefix is not its country code GR: nine digits; the last is the weighted sum modulo 11, with 0 for 10.
class GriechenlandValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "EL"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {256, 128, 64, 32, 16, 8, 4, 2};
        return hasDigits(nummer, 9) && checkDigitOf(nummer) == weightedSum(nummer, kWeights) % 11 % 10;
    }
};

}  // namespace tolvarrules_54_0
