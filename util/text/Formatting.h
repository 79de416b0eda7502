#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Small formatting and escaping tasks. Any thread may call.
namespace vesk::util {

/// "a, b oder c"; "{ leer! }" if there is no alternative.
std::string formatAlternatives(const std::vector<std::string>& alternatives);

/// Every key in the map's order, each followed by the separator.
template <typename Map>
std::string joinKeys(const Map& map, std::string_view separator) {
    std::string joined;
    for (const auto& entry : map) {
        joined.append(entry.first).append(separator);
    }
    return joined;
}

/// The value with `precision` digits behind a decimal comma.
std::string formatFixedComma(double value, int precision);

/// Formats like `printf` and cuts the result at `maxLength` bytes. Empty if the format is null or formatting fails.
[[gnu::format(printf, 2, 3)]] std::string formatString(std::size_t maxLength, const char* format, ...);

/// Writes control bytes, non-ASCII bytes and the characters "$&+,/:;=?@ #%" as '%' and two hexadecimal digits.
std::string urlEncode(std::string_view text);

/// Reverses `urlEncode`. Throws `std::invalid_argument` if no hexadecimal number follows a '%'.
std::string urlDecode(std::string_view text);

/// Whether the zero-terminated text, which may be null, begins with the mark of UTF-8, UTF-16, UTF-1, UTF-7 or
/// UTF-EBCDIC.
bool startsWithByteOrderMark(const char* text);

/// Turns the text into letters, two for each byte. This hides it from a glance only; it is no encryption.
std::string scramble(std::string_view text);

/// Reverses `scramble`; any other text gives meaningless bytes.
std::string unscramble(std::string_view scrambled);

}  // namespace vesk::util
