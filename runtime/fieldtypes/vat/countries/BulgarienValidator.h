#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/BirthDate.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Bulgaria: nine digits for a legal entity; ten for a citizen (beginning with the date of birth), a foreigner or
/// anyone else. Each kind has weights of its own for its check digit.
class BulgarienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "BG"; }

    bool check(std::string_view nummer) const override {
        if (hasDigits(nummer, 9)) {
            return isLegalEntity(nummer);
        }
        return hasDigits(nummer, 10) && (isCitizen(nummer) || isForeigner(nummer) || isOther(nummer));
    }

private:
    static bool isLegalEntity(std::string_view nummer) {
        static constexpr int kWeights[] = {1, 2, 3, 4, 5, 6, 7, 8};
        static constexpr int kSecondWeights[] = {3, 4, 5, 6, 7, 8, 9, 10};
        const int remainder = weightedSum(nummer, kWeights) % 11;
        return checkDigitOf(nummer) == (remainder != 10 ? remainder : weightedSum(nummer, kSecondWeights) % 11 % 10);
    }

    static bool isCitizen(std::string_view nummer) {
        static constexpr int kWeights[] = {2, 4, 8, 5, 10, 9, 7, 3, 6};
        // The century adds 0, 20 or 40 to the month.
        const int monthCode = digitsValue(nummer.substr(2, 2));
        return monthCode <= 52 && startsWithBirthDate(nummer, monthCode % 20) &&
               checkDigitOf(nummer) == weightedSum(nummer, kWeights) % 11 % 10;
    }

    static bool isForeigner(std::string_view nummer) {
        static constexpr int kWeights[] = {21, 19, 17, 13, 11, 9, 7, 3, 1};
        return checkDigitOf(nummer) == weightedSum(nummer, kWeights) % 10;
    }

    static bool isOther(std::string_view nummer) {
        static constexpr int kWeights[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
        return checkDigitOf(nummer) == complementToMultiple(weightedSum(nummer, kWeights), 11);
    }
};

}  // namespace tolvarrules_54_0
