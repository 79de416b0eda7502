#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace tolvarrules_54_0 {

constexpr bool isOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

/// Both bounds are included.
constexpr bool isBetween(int value, int first, int last) {
    return value >= first && value <= last;
}

/// Whether the text holds nothing but the digits 0 to 9; true for an empty text.
constexpr bool isAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

/// Whether the text is exactly that many digits.
constexpr bool hasDigits(std::string_view text, std::size_t count) {
    return text.size() == count && isAllDigits(text);
}

constexpr int digitValue(char digit) {
    return digit - '0';
}

/// The number that a text of at most 19 digits spells; 0 for an empty text.
constexpr std::uint64_t longDigitsValue(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + digitValue(digit);
    }
    return value;
}

/// The same for at most nine digits.
constexpr int digitsValue(std::string_view digits) {
    return static_cast<int>(longDigitsValue(digits));
}

/// The value of the last digit of a text that is not empty.
constexpr int checkDigitOf(std::string_view digits) {
    return digitValue(digits.back());
}

constexpr std::string_view withoutCheckDigit(std::string_view text) {
    return text.substr(0, text.size() - 1);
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

/// The sum of the digits, with the last but one and every second before it replaced by the digit sum of its double.
int luhnSum(std::string_view digits);

/// The digit which, appended, makes the Luhn sum a multiple of 10.
int luhnCheckDigit(std::string_view digits);

/// Whether the digits end with their Luhn check digit.
bool passesLuhn(std::string_view digits);

/// Whether the digits, at least one, end with their check digit by ISO 7064 MOD 11,10.
bool passesMod11And10(std::string_view digits);

/// The test of ISO 7064 MOD 97-10. Letters of either case stand for 10 to 35, "+" for 36 and "*" for 37; a text with
/// any other character but digits fails.
bool passesMod97(std::string_view text);

}  // namespace tolvarrules_54_0
