#pragma once

#include <algorithm>
#include <string>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// The Netherlands: ten characters and two digits other than 00. The classic form begins with eight digits, their
/// weighted sum modulo 11 and a "B". A sole trader's number may hold capitals, "+" and "*", and passes ISO 7064 MOD
/// 97-10 together with its prefix.
class NiederlandeValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "NL"; }

    bool check(std::string_view nummer) const override {
        if (nummer.size() != 12 || !isAllDigits(nummer.substr(10))) {
            return false;
        }
        const int suffix = digitsValue(nummer.substr(10));
        return (suffix != 0 && isClassic(nummer)) || (isBetween(suffix, 2, 98) && isSoleTrader(nummer));
    }

private:
    static bool isClassic(std::string_view nummer) {
        static constexpr int kWeights[] = {9, 8, 7, 6, 5, 4, 3, 2};
        const std::string_view digits = nummer.substr(0, 9);
        return isAllDigits(digits) && nummer[9] == 'B' && checkDigitOf(digits) == weightedSum(digits, kWeights) % 11;
    }

    static bool isSoleTrader(std::string_view nummer) {
        const auto isLowerCase = [](char character) { return isBetween(character, 'a', 'z'); };
        return std::ranges::none_of(nummer, isLowerCase) && passesMod97(std::string("NL").append(nummer));
    }
};

}  // namespace tolvarrules_54_0
