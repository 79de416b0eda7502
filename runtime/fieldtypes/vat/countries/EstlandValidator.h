#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Estonia: nine digits that begin with 10; the last fills the weighted sum up to a multiple of 10.
class EstlandValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "EE"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {3, 7, 1, 3, 7, 1, 3, 7};
        return hasDigits(nummer, 9) && nummer.starts_with("10") &&
               checkDigitOf(nummer) == complementToMultiple(weightedSum(nummer, kWeights), 10);
    }
};

}  // namespace tolvarrules_54_0
