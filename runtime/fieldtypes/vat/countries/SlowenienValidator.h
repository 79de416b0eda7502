#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Slovenia: eight digits, the first not 0; the last fills the weighted sum up to a multiple of 11, with 0 for 10. A
/// sum that is a multiple already is not issued.
class SlowenienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "SI"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {8, 7, 6, 5, 4, 3, 2};
        if (!hasDigits(nummer, 8) || nummer[0] == '0') {
            return false;
        }
        const int complement = complementToMultiple(weightedSum(nummer, kWeights), 11);
        return complement != 0 && checkDigitOf(nummer) == complement % 10;
    }
};

}  // namespace tolvarrules_54_0
