#pragma once

#include <span>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Romania: five to ten digits; the last is ten times the weighted sum modulo 11, with 0 for 10. A shorter number takes
/// the last weights.
class RumaenienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "RO"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
        if (nummer.size() < 5 || nummer.size() > 10 || !isAllDigits(nummer)) {
            return false;
        }
        const int sum = weightedSum(nummer, std::span(kWeights).last(nummer.size() - 1));
        return checkDigitOf(nummer) == 10 * sum % 11 % 10;
    }
};

}  // namespace tolvarrules_54_0
