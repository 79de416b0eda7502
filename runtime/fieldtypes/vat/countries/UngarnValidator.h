#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Hungary: eight digits; the last fills the weighted sum up to a multiple of 10.
class UngarnValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "HU"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {9, 7, 3, 1, 9, 7, 3};
        return hasDigits(nummer, 8) && checkDigitOf(nummer) == complementToMultiple(weightedSum(nummer, kWeights), 10);
    }
};

}  // namespace tolvarrules_54_0
