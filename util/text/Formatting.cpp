#include "util/text/Formatting.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

constexpr std::string_view kUrlEscapeSet = "$&+,/:;=?@ #%";

constexpr std::string_view kByteOrderMarks[] = {
    "\xEF\xBB\xBF",      // UTF-8
    "\xFE\xFF",          // UTF-16, big-endian
    "\xFF\xFE",          // UTF-16, little-endian
    "\xF7\x64\x4C",      // UTF-1
    "+/v8",              // UTF-7
    "+/v9",              // UTF-7
    "+/v+",              // UTF-7
    "+/v/",              // UTF-7
    "\xDD\x73\x66\x73",  // UTF-EBCDIC
};

char readEscapedByte(const std::string& digits) {
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 16);
    if (end == digits.c_str()) {
        throw std::invalid_argument("invalid stoi argument");
    }
    return static_cast<char>(value);
}

/// Differs from byte to byte, so that repeated characters do not show.
std::size_t scrambleMask(std::size_t index) {
    return (0x5B + 0x2F * index) % 256;
}

}  // namespace

std::string formatAlternatives(const std::vector<std::string>& alternatives) {
    if (alternatives.empty()) {
        return "{ leer! }";
    }
    std::string text = alternatives.front();
    for (std::size_t i = 1; i < alternatives.size(); ++i) {
        text.append(i + 1 < alternatives.size() ? ", " : " oder ").append(alternatives[i]);
    }
    return text;
}

std::string formatFixedComma(double value, int precision) {
    return replaceAll(formatString(std::string::npos, "%.*f", precision, value), ".", ",");
}

std::string formatString(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    std::va_list arguments;
    va_start(arguments, format);
    const int fullLength = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (fullLength <= 0) {
        return {};
    }

    std::string text(std::min(static_cast<std::size_t>(fullLength), maxLength), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20 || value >= 0x80 || kUrlEscapeSet.find(byte) != std::string_view::npos) {
            encoded.append("%").append(toHexString(value, true));
        } else {
            encoded += byte;
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            decoded += readEscapedByte(std::string(text.substr(i + 1, 2)));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

bool startsWithByteOrderMark(const char* text) {
    if (text == nullptr) {
        return false;
    }
    const std::string_view view = text;
    return std::ranges::any_of(kByteOrderMarks, [view](std::string_view mark) { return view.starts_with(mark); });
}

std::string scramble(std::string_view text) {
    std::string scrambled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t masked = static_cast<unsigned char>(text[i]) ^ scrambleMask(i);
        scrambled += static_cast<char>('a' + masked / 16);
        scrambled += static_cast<char>('a' + masked % 16);
    }
    return scrambled;
}

std::string unscramble(std::string_view scrambled) {
    std::string text;
    for (std::size_t i = 0; i < scrambled.size() / 2; ++i) {
        const auto masked = static_cast<unsigned char>((scrambled[2 * i] - 'a') * 16 + (scrambled[2 * i + 1] - 'a'));
        text += static_cast<char>(masked ^ scrambleMask(i));
    }
    return text;
}

}  // namespace vesk::util
