#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"
#include "runtime/values/date/DateText.h"

namespace tolvarrules_54_0 {

/// Latvia: eleven digits. Those of a legal person have a weighted sum of 3 modulo 11; those of a natural person begin
/// with the date of birth and have no check digit.
class LettlandValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "LV"; }

    bool check(std::string_view nummer) const override {
        static constexpr int kWeights[] = {9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1};
        return hasDigits(nummer, 11) &&
               (weightedSum(nummer, kWeights) % 11 == 3 || isValidDateText(nummer.substr(0, 6), "ddMMyy"));
    }
};

}  // namespace tolvarrules_54_0
