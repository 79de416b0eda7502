/*
 * Computes the digit sums and check digits that identifiers are verified with. The Luhn functions
 * build on one another: `luhnSum` does the work, `luhnCheckDigit` and `passesLuhn` only interpret
 * its result. Apart from `passesMod97`, nothing here tests the characters, so callers must pass
 * digits.
 */
#include "runtime/fieldtypes/CheckDigits.h"

#include <stdexcept>
#include <string>

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

void requireNotNegative(int value) {
    if (value < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}

}  // namespace

int weightedSum(std::string_view digits, std::span<const int> factors) {
    int sum = 0;
    for (std::size_t i = 0; i < std::min(digits.size(), factors.size()); ++i) {
        sum += digitValue(digits[i]) * factors[i];
    }
    return sum;
}

int lastDigit(int value) {
    requireNotNegative(value);
    return value % 10;
}

int digitSum(int value) {
    requireNotNegative(value);
    int sum = 0;
    for (; value > 0; value /= 10) {
        sum += value % 10;
    }
    return sum;
}

int iteratedDigitSum(int value) {
    requireNotNegative(value);
    while (value > 9) {
        value = digitSum(value);
    }
    return value;
}

int luhnSum(std::string_view digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Positions count from the end, so the check digit itself is never doubled: "18" gives 2 +
        // 8 = 10 and passes.
        const bool doubled = (digits.size() - i) % 2 == 0;
        sum += digitSum(digitValue(digits[i]) * (doubled ? 2 : 1));
    }
    return sum;
}

int luhnCheckDigit(std::string_view digits) {
    // The '0' holds the place of the check digit so that the right digits are doubled: "1" is
    // summed as "10", giving 2 and the check digit 8.
    return complementToMultiple(luhnSum(std::string(digits) + '0'), 10);
}

bool passesLuhn(std::string_view digits) {
    return luhnSum(digits) % 10 == 0;
}

bool passesMod11And10(std::string_view digits) {
    int product = 10;
    for (const char digit : withoutCheckDigit(digits)) {
        // A sum of 0 counts as 10, which keeps the product between 1 and 10.
        const int sum = (product + digitValue(digit)) % 10;
        product = 2 * (sum == 0 ? 10 : sum) % 11;
    }
    return checkDigitOf(digits) == (11 - product) % 10;
}

bool passesMod97(std::string_view text) {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz+*";
    std::size_t remainder = 0;
    for (const char character : RtString::toLower(text)) {
        const std::size_t value = kAlphabet.find(character);
        if (value == std::string_view::npos) {
            return false;
        }
        // A letter stands for two digits and so shifts the remainder by 100 instead of 10.
        // Reducing at each step allows texts of any length.
        remainder = (remainder * (value < 10 ? 10 : 100) + value) % 97;
    }
    return remainder == 1;
}

}  // namespace tolvarrules_54_0
