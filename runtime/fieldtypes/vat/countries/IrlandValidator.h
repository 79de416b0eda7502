#pragma once

#include <string>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/fieldtypes/vat/IUstIdNrValidator.h"

namespace tolvarrules_54_0 {

/// Ireland: seven digits, a check letter for their weighted sum modulo 23, and optionally a letter from A to I that
/// counts in the sum. The old form has a digit, a letter, five digits and the check letter.
class IrlandValidator : public IUstIdNrValidator {
public:
    std::string_view getCountryCode() const override { return "IE"; }

    bool check(std::string_view nummer) const override {
        if (nummer.size() == 9) {
            return isOneOf(nummer[8], "ABCDEFGHI") && fits(nummer.substr(0, 7), nummer[7], 9 * (nummer[8] - 'A' + 1));
        }
        if (nummer.size() != 8) {
            return false;
        }
        if (isBetween(nummer[1], 'A', 'Z')) {
            return fits(std::string("0").append(nummer.substr(2, 5)) + nummer[0], nummer[7], 0);
        }
        return fits(nummer.substr(0, 7), nummer[7], 0);
    }

private:
    static bool fits(std::string_view digits, char checkLetter, int addend) {
        static constexpr int kWeights[] = {8, 7, 6, 5, 4, 3, 2};
        constexpr std::string_view kCheckLetters = "WABCDEFGHIJKLMNOPQRSTUV";
        return isAllDigits(digits) && checkLetter == kCheckLetters[(weightedSum(digits, kWeights) + addend) % 23];
    }
};

}  // namespace tolvarrules_54_0
