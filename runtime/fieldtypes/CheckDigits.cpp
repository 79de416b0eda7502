#include "runtime/fieldtypes/CheckDigits.h"

#include <stdexcept>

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

}  // namespace tolvarrules_54_0
