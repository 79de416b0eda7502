#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

/// Numbers and truth values to text and back, whatever the process-wide locale. Any thread may call.
namespace vesk::util {

/// An integer as decimal digits without grouping.
template <typename T>
requires std::is_arithmetic_v<T> std::string toString(const T& value) {
    return std::to_string(value);
}

/// "true" or "false".
template <>
std::string toString<bool>(const bool& value);

/// At most 4 significant digits, with a decimal comma and, where needed, an exponent.
template <>
std::string toString<float>(const float& value);

/// At most 13 significant digits, with a decimal comma and, where needed, an exponent.
template <>
std::string toString<double>(const double& value);

/// The address as 16 upper-case hexadecimal digits.
std::string toString(const void* address);

/// The integer type that stands for `T` in texts. `long` and `unsigned long` have 32 bits there, as on the host's
/// platform, whatever their width in this build; 64 bits are `long long`, since `std::int64_t` may be a `long`.
template <typename T>
struct ContractInteger {
    using type = T;
};
template <>
struct ContractInteger<long> {
    using type = std::int32_t;
};
template <>
struct ContractInteger<unsigned long> {
    using type = std::uint32_t;
};

/// Two hexadecimal digits for each byte of the type, where `unsigned long` has four; a value beyond that width keeps
/// all its digits.
template <std::unsigned_integral T>
std::string toHexString(T value, bool upperCase) {
    constexpr std::size_t kWidth = 2 * sizeof(typename ContractInteger<T>::type);
    const std::string_view digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(2 * sizeof(T), '0');
    std::size_t first = text.size();
    for (; value != 0; value /= 16) {
        text[--first] = digits[value % 16];
    }
    text.erase(0, std::min(first, text.size() - kWidth));
    return text;
}

/// The value of the text, or nothing if the text has another form or the type cannot hold the value.
///
/// - Integers of 32 and 64 bits: an optional sign (no '-' for unsigned types) and digits, without any blanks;
///   `long` and `unsigned long` take the range of 32 bits.
/// - `float`, `double`: a decimal number with comma or point and an optional exponent; blanks may surround it.
/// - `bool`: "true", "yes", "ja", "ok" or "1", and "false", "no", "nein" or "0", in any letter case.
template <typename T>
std::optional<T> tryFromString(std::string_view text);

/// As `tryFromString`, but throws `boost::bad_lexical_cast` if there is no value.
template <typename T>
T fromString(std::string_view text) {
    if (const std::optional<T> value = tryFromString<T>(text)) {
        return *value;
    }
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

template <typename T>
T fromStringOrDefault(std::string_view text, T defaultValue) {
    return tryFromString<T>(text).value_or(defaultValue);
}

/// Whether the text is one of the words for true.
bool isTrueWord(std::string_view text);

}  // namespace vesk::util
