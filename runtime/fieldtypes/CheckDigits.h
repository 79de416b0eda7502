#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace tolvarrules_54_0 {

/// Whether the text holds nothing but the digits 0 to 9; true for an empty text.
constexpr bool isAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

constexpr int digitValue(char digit) {
    return digit - '0';
}

/// The number that a text of at most nine digits spells; 0 for an empty text.
constexpr int digitsValue(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) {
        value = value * 10 + digitValue(digit);
    }
    return value;
}

/// The sum of each digit times the factor at its position, as far as both lists reach.
int weightedSum(std::string_view digits, std::span<const int> factors);

/// What the sum lacks to the next multiple of the modulus; 0 when it is one.
constexpr int complementToMultiple(int sum, int modulus) {
    return (modulus - sum % modulus) % modulus;
}

/// Throws `std::domain_error` for a negative value, as do the two digit sums.
int lastDigit(int value);

int digitSum(int value);

/// The digit sum, taken again and again until one digit is left.
int iteratedDigitSum(int value);

}  // namespace tolvarrules_54_0
