#pragma once

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// The United Kingdom and Northern Ireland: seven digits, two check digits modulo 97 and optionally three digits for a
/// branch. Government departments have GD000 to GD499, health authorities HA500 to HA999.
class BritannienValidator : public IUstIdNrValidator {
public:
    /// "GB" or "XI"; the text must outlive the validator.
    explicit BritannienValidator(std::string_view countryCode) : countryCode_(countryCode) {}

    std::string_view getCountryCode() const override { return countryCode_; }

    bool check(std::string_view nummer) const override {
        if (nummer.size() == 5) {
            return isAllDigits(nummer.substr(2)) &&
                   nummer.starts_with(digitsValue(nummer.substr(2)) < 500 ? "GD" : "HA");
        }
        if (hasDigits(nummer, 12)) {
            return !nummer.ends_with("000") && isTrader(nummer.substr(0, 9));
        }
        return hasDigits(nummer, 9) && isTrader(nummer);
    }

private:
    static bool isTrader(std::string_view digits) {
        static constexpr int kWeights[] = {8, 7, 6, 5, 4, 3, 2, 10, 1};
        const int sum = weightedSum(digits, kWeights);
        const int serial = digitsValue(digits.substr(0, 7));
        // The older and the newer series each leave out ranges of their own.
        if (sum % 97 == 0) {
            return digitsValue(digits) != 0 && !isBetween(serial, 100'000, 999'999) &&
                   !isBetween(serial, 9'490'001, 9'700'000) && !isBetween(serial, 9'990'001, 9'999'999);
        }
        return (sum + 55) % 97 == 0 && !isBetween(serial, 1, 1'000'000);
    }

    std::string_view countryCode_;
};

}  // namespace tolvarrules_54_0
