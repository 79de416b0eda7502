#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/BirthDate.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"
#include "runtime/values/date/GermanTime.h"

namespace tolvarrules_54_0 {

/// Czechia: eight digits for a legal entity, or a person's birth number, which begins with the date of birth: nine
/// digits without a check digit before 1954, ten that are a multiple of 11 since then. A person without a birth number
/// has a 6 and eight digits.
class TschechienValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "CZ"; }

    bool check(std::string_view nummer) const override {
        if (hasDigits(nummer, 8)) {
            return nummer[0] != '9' && checkDigitOf(nummer) == complementOf(nummer) % 10;
        }
        if (hasDigits(nummer, 9)) {
            return isOldBirthNumber(nummer) || isSpecialNumber(nummer);
        }
        return hasDigits(nummer, 10) && isBirthNumber(nummer);
    }

private:
    static constexpr int kWeights[] = {8, 7, 6, 5, 4, 3, 2};
    static constexpr int kLastOldYear = 53;
    /// What a woman's number adds to the month.
    static constexpr int kFemale = 50;

    /// From 1 to 11.
    static int complementOf(std::string_view digits) { return 11 - weightedSum(digits, kWeights) % 11; }

    static bool isSpecialNumber(std::string_view nummer) {
        return nummer[0] == '6' && checkDigitOf(nummer) == 9 - complementOf(nummer.substr(1)) % 10;
    }

    static bool isOldBirthNumber(std::string_view nummer) {
        const int year = digitsValue(nummer.substr(0, 2));
        const int month = digitsValue(nummer.substr(2, 2)) % kFemale;
        return year <= kLastOldYear && startsWithBirthDate(nummer, month);
    }

    static bool isBirthNumber(std::string_view nummer) {
        const int year = digitsValue(nummer.substr(0, 2));
        // Another 20 are added when the numbers of a day run out.
        const int monthCode = digitsValue(nummer.substr(2, 2)) % kFemale;
        return longDigitsValue(nummer) % 11 == 0 && (year > kLastOldYear || year <= currentGermanYear() % 100) &&
               monthCode <= 32 && startsWithBirthDate(nummer, monthCode % 20);
    }
};

}  // namespace tolvarrules_54_0
