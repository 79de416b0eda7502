#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Portugal: nine digits; the last fills the weighted sum up to a multiple of 11, with 0 for 10.
class PortugalValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "PT"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {9, 8, 7, 6, 5, 4, 3, 2};
        return hasDigits(nummer, 9) &&
               checkDigitOf(nummer) == complementToMultiple(weightedSum(nummer, kWeights), 11) % 10;
    }
};

}  // namespace tolvarrules_54_0
