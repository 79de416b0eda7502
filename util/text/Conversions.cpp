#include "util/text/Conversions.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <locale>
#include <sstream>

#include "util/text/CaseMapping.h"
#include "util/text/NumberTexts.h"
#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

constexpr int kFloatDigits = 4;
constexpr int kDoubleDigits = 13;

constexpr std::string_view kTrueWords[] = {"true", "yes", "ja", "ok", "1"};
constexpr std::string_view kFalseWords[] = {"false", "no", "nein", "0"};

std::string writeWithComma(double value, int significantDigits) {
    std::ostringstream stream;
    stream.exceptions(std::ios::badbit);
    stream.imbue(std::locale::classic());
    stream.precision(significantDigits);
    stream << value;
    return replaceAll(stream.str(), ".", ",");
}

std::optional<bool> readTruthValue(std::string_view text) {
    const std::string word = toLower(text);
    if (std::ranges::find(kTrueWords, word) != std::end(kTrueWords)) {
        return true;
    }
    if (std::ranges::find(kFalseWords, word) != std::end(kFalseWords)) {
        return false;
    }
    return std::nullopt;
}

template <typename T>
std::optional<T> readInteger(std::string_view text) {
    // from_chars knows no plus sign.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<T> readFloatingPoint(std::string_view text) {
    std::istringstream stream(replaceAll(normalizeNumberText(text), ",", "."));
    stream.exceptions(std::ios::badbit);
    stream.imbue(std::locale::classic());
    T value = 0;
    stream >> value;
    if (stream.fail() || !stream.eof()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

template <>
std::string toString<bool>(const bool& value) {
    return value ? "true" : "false";
}

template <>
std::string toString<float>(const float& value) {
    return writeWithComma(value, kFloatDigits);
}

template <>
std::string toString<double>(const double& value) {
    return writeWithComma(value, kDoubleDigits);
}

std::string toString(const void* address) {
    // Not `std::uint64_t`, which may be `unsigned long` and so count 32 bits here.
    return toHexString<unsigned long long>(reinterpret_cast<std::uintptr_t>(address), true);
}

template <typename T>
std::optional<T> tryFromString(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return readTruthValue(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        return readFloatingPoint<T>(text);
    } else {
        if (const auto value = readInteger<typename ContractInteger<T>::type>(text)) {
            return static_cast<T>(*value);
        }
        return std::nullopt;
    }
}

template std::optional<bool> tryFromString(std::string_view);
template std::optional<int> tryFromString(std::string_view);
template std::optional<unsigned int> tryFromString(std::string_view);
template std::optional<long> tryFromString(std::string_view);
template std::optional<unsigned long> tryFromString(std::string_view);
template std::optional<long long> tryFromString(std::string_view);
template std::optional<unsigned long long> tryFromString(std::string_view);
template std::optional<float> tryFromString(std::string_view);
template std::optional<double> tryFromString(std::string_view);

bool isTrueWord(std::string_view text) {
    return fromStringOrDefault(text, false);
}

}  // namespace vesk::util
