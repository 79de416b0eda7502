#include "runtime/values/Utf8.h"

#include <array>
#include <bit>

namespace tolvarrules_54_0 {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr std::size_t kLongestSequence = 4;

constexpr std::size_t shortestLength(char32_t codePoint) {
    if (codePoint < 0x80) {
        return 1;
    }
    if (codePoint < 0x800) {
        return 2;
    }
    return codePoint < 0x10000 ? 3 : 4;
}

constexpr bool isScalarValue(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

}  // namespace

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& position) {
    if (position >= text.size()) {
        position = std::string_view::npos;
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 1 || length > kLongestSequence) {
        ++position;
        return std::nullopt;
    }
    if (text.size() - position < length) {
        return std::nullopt;
    }
    char32_t codePoint = lead & (0xFFU >> length);
    for (const char next : text.substr(position + 1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1) {
            ++position;
            return std::nullopt;
        }
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    position += length;
    if (length != shortestLength(codePoint) || !isScalarValue(codePoint)) {
        return std::nullopt;
    }
    return codePoint;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        if (!decodeUtf8(text, position)) {
            return text.size();
        }
    }
    return count;
}

std::string_view utf8CharacterAt(std::string_view text, std::size_t position) {
    std::size_t end = position;
    if (!decodeUtf8(text, end)) {
        end = position + 1;
    }
    return text.substr(position, end - position);
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t position = 0; position < text.size(); position += characters.back().size()) {
        characters.push_back(utf8CharacterAt(text, position));
    }
    return characters;
}

std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::string result;
    std::size_t position = 0;
    for (std::size_t index = 0; position < text.size() && (index < start || index - start < count); ++index) {
        const std::optional<char32_t> codePoint = decodeUtf8(text, position);
        if (!codePoint) {
            appendUtf8(result, kReplacementCharacter);
            break;
        }
        if (index >= start) {
            appendUtf8(result, *codePoint);
        }
    }
    return result;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    constexpr std::array<char32_t, kLongestSequence> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    std::size_t following = shortestLength(codePoint) - 1;
    out += static_cast<char>(kLeadMarks[following] | (codePoint >> (6 * following)));
    while (following-- > 0) {
        out += static_cast<char>(0x80U | ((codePoint >> (6 * following)) & 0x3FU));
    }
}

}  // namespace tolvarrules_54_0
