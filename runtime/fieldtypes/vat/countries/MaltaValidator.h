#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Malta: a number of six digits above 100000, and two check digits from 01 to 37 that fill its weighted sum up to a
/// multiple of 37.
class MaltaValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "MT"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {3, 4, 6, 7, 8, 9};
        return hasDigits(nummer, 8) && digitsValue(nummer.substr(0, 6)) > 100'000 &&
               digitsValue(nummer.substr(6)) == 37 - weightedSum(nummer, kWeights) % 37;
    }
};

}  // namespace tolvarrules_54_0
