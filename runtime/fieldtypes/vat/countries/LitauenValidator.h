#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Lithuania: nine or twelve digits, the last but one being 1. The check digit may be either of two weighted sums
/// modulo 11; the second has 0 for 10.
class LitauenValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "LT"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
        static constexpr int kSecondWeights[] = {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
        if (!hasDigits(nummer, 9) && !hasDigits(nummer, 12)) {
            return false;
        }
        const std::string_view digits = withoutCheckDigit(nummer);
        return digits.ends_with('1') && (checkDigitOf(nummer) == weightedSum(digits, kWeights) % 11 ||
                                         checkDigitOf(nummer) == weightedSum(digits, kSecondWeights) % 11 % 10);
    }
};

}  // namespace tolvarrules_54_0
