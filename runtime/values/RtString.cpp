#include "runtime/values/RtString.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tolvarrules_54_0::RtString {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void appendEscaped(std::string& result, char c, char quote) {
    constexpr std::string_view kNamedBytes = "\a\b\t\n\v\f\r\\";
    constexpr std::string_view kNames = "abtnvfr\\";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";

    const auto byte = static_cast<unsigned char>(c);
    if (const std::size_t named = kNamedBytes.find(c); named != std::string_view::npos) {
        result += {'\\', kNames[named]};
    } else if (byte < 0x20 || byte > 0x7F) {
        result += {'\\', 'u', '0', '0', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    } else if (c == quote) {
        result += {'\\', c};
    } else {
        result += c;
    }
}

}  // namespace

void split(std::string_view text, char separator, std::vector<std::string>& parts) {
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    split(text, separator, parts);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    std::string_view pending;
    for (const std::string& part : parts) {
        result.append(pending).append(part);
        pending = separator;
    }
    return result;
}

std::string join(const std::vector<std::string>& parts, char separator) {
    return join(parts, std::string_view(&separator, 1));
}

std::string trimLeft(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string trimRight(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return std::string(last == std::string_view::npos ? text : text.substr(0, last + 1));
}

std::string trimChars(std::string_view text, std::string_view characters) {
    return trimLeft(trimRight(text, characters), characters);
}

std::string trim(std::string_view text) {
    return trimChars(text, kWhiteSpace);
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    if (!search.empty()) {
        for (std::size_t hit = text.find(search); hit != std::string_view::npos; hit = text.find(search)) {
            result.append(text.substr(0, hit)).append(replacement);
            text.remove_prefix(hit + search.size());
        }
    }
    result.append(text);
    return result;
}

std::string replaceChar(std::string_view text, char character, char replacement) {
    std::string result(text);
    std::ranges::replace(result, character, replacement);
    return result;
}

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement) {
    std::string result;
    for (const char c : text) {
        if (characters.find(c) == std::string_view::npos) {
            result += c;
        } else {
            result += replacement;
        }
    }
    return result;
}

std::string stripFirstAndLast(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

std::int32_t toInt(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowerAscii);
    return result;
}

std::string lowerFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result.front() = lowerAscii(result.front());
    }
    return result;
}

std::string escape(std::string_view text, char quote) {
    std::string result;
    for (const char c : text) {
        appendEscaped(result, c, quote);
    }
    return result;
}

}  // namespace tolvarrules_54_0::RtString
