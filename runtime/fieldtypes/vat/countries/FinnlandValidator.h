#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Finland: eight digits; the last fills the weighted sum up to a multiple of 11.
class FinnlandValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "FI"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2};
        return hasDigits(nummer, 8) && checkDigitOf(nummer) == complementToMultiple(weightedSum(nummer, kWeights), 11);
    }
};

}  // namespace tolvarrules_54_0
