#include "util/text/NumberTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

constexpr std::string_view kSigns = "+-";
constexpr std::size_t kGroupSize = 3;

std::string_view withoutSign(std::string_view text) {
    text = trimView(text);
    return text.starts_with('+') || text.starts_with('-') ? trimView(text.substr(1)) : text;
}

/// "-" for a text with a minus sign, else empty.
std::string minusOf(std::string_view text) {
    return trimView(text).starts_with('-') ? "-" : "";
}

/// The integer at the start of the text, saturated at the limits of the type.
template <typename T>
T leadingInteger(std::string_view text) {
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

bool isInteger(std::string_view text) {
    const std::string_view digits = withoutSign(text);
    return !digits.empty() && std::ranges::all_of(digits, isAsciiDigit);
}

bool isDecimalNumberText(std::string_view text) {
    const std::string_view number = withoutSign(text);
    return !trimView(text).empty() && number.find_first_not_of("0123456789,") == std::string_view::npos &&
           countChar(number, ',') <= 1;
}

bool hasTwoDecimalPlaces(std::string_view text) {
    text = trimView(text);
    return isDecimalNumberText(text) && text.size() > 2 && text[text.size() - 3] == ',';
}

std::string stripSign(std::string_view text) {
    return std::string(withoutSign(text));
}

std::string unsignedPart(std::string_view text) {
    const std::string_view number = withoutSign(text);
    return std::string(number.empty() ? "0" : number);
}

std::string normalizeNumberText(std::string_view text) {
    if (trimView(text).empty()) {
        return {};
    }
    const std::string number = unsignedPart(text);
    return minusOf(text) + (isAsciiDigit(number.front()) ? "" : "0") + number;
}

std::string normalizeInteger(std::string_view text) {
    return minusOf(text) + unsignedPart(text);
}

std::string normalizeDecimal(std::string_view text) {
    std::string number = unsignedPart(text);
    if (number.starts_with('0')) {
        trimLeftInPlace(number, "0");
        if (number.empty() || number.starts_with(',')) {
            number = '0' + number;
        }
    }
    return minusOf(text) + number;
}

std::string padUnsigned(std::string_view text, std::size_t width) {
    return padLeft(unsignedPart(text), width, '0');
}

std::string padSignedNumber(std::string_view text, std::size_t width) {
    return minusOf(text) + padUnsigned(text, width);
}

std::string groupThousands(std::string_view text) {
    std::string_view digits = text.substr(0, text.rfind(','));
    const std::string_view commaAndFraction = text.substr(digits.size());

    std::string grouped;
    if (const std::size_t sign = digits.find_last_of(kSigns); sign != std::string_view::npos) {
        grouped += digits[sign];
        digits.remove_prefix(sign + 1);
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kGroupSize == 0) {
            grouped += '.';
        }
        grouped += digits[i];
    }
    grouped += commaAndFraction;
    return grouped;
}

double numberTextToDouble(std::string_view text) {
    double value = 0;
    if (isDecimalNumberText(text)) {
        std::istringstream stream(replaceAll(normalizeNumberText(text), ",", localeDecimalPoint()));
        stream.exceptions(std::ios::badbit);
        stream >> value;
    }
    return value;
}

float numberTextToFloat(std::string_view text) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const double value = numberTextToDouble(text);
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        return value < 0 ? -kInfinity : kInfinity;
    }
    return static_cast<float>(value);
}

std::int64_t numberTextToInt64(std::string_view text) {
    return isDecimalNumberText(text) ? leadingInteger<std::int64_t>(normalizeInteger(text)) : 0;
}

int textToInt(std::string_view text) {
    return leadingInteger<int>(text);
}

std::int32_t textToLong(std::string_view text) {
    return leadingInteger<std::int32_t>(text);
}

std::uint32_t digitSum(std::string_view text) {
    std::uint32_t sum = 0;
    for (const char digit : removeNonDigits(text)) {
        sum += static_cast<std::uint32_t>(digit - '0');
    }
    return sum;
}

std::string localeDecimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

}  // namespace vesk::util
