#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Denmark: eight digits, the first not 0, whose weighted sum is a multiple of 11.
class DaenemarkValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "DK"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {2, 7, 6, 5, 4, 3, 2, 1};
        return hasDigits(nummer, 8) && nummer[0] != '0' && weightedSum(nummer, kWeights) % 11 == 0;
    }
};

}  // namespace tolvarrules_54_0
