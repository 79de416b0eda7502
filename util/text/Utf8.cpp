#include "util/text/Utf8.h"

#include <algorithm>

namespace vesk::util::utf8str {
namespace {

constexpr std::size_t kNoPosition = std::string::npos;
constexpr std::size_t kLongestDecodable = 3;

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The length of the sequence that the byte begins; 1 for a byte that begins none.
std::size_t announcedLength(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0xC0 || value > 0xF4) {
        return 1;
    }
    if (value < 0xE0) {
        return 2;
    }
    return value < 0xF0 ? 3 : 4;
}

bool isDecodable(std::string_view character) {
    return character.size() == 1 ? isAscii(character[0]) : character.size() <= kLongestDecodable;
}

}  // namespace

char16_t nextCodePoint(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = kNoPosition;
        return kNoCharacter;
    }
    if (isAscii(text[position])) {
        return static_cast<char16_t>(text[position++]);
    }
    const std::string_view character = characterAt(position, text);
    if (!isDecodable(character)) {
        ++position;
        return kNoCharacter;
    }
    unsigned codePoint = static_cast<unsigned char>(character[0]) & (character.size() == 2 ? 0x1FU : 0x0FU);
    for (const char byte : character.substr(1)) {
        codePoint = codePoint << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    position += character.size();
    return static_cast<char16_t>(codePoint);
}

std::string& appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        return out += static_cast<char>(codePoint);
    }
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int continuations = codePoint < 0x800 ? 1 : (codePoint < 0x10000 ? 2 : 3);
    out += static_cast<char>(kLeadMarks[continuations] | codePoint >> (6 * continuations));
    while (continuations-- > 0) {
        out += static_cast<char>(0x80 | (codePoint >> (6 * continuations) & 0x3F));
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = characterAt(0, text);
        if (!isDecodable(character)) {
            return false;
        }
        text.remove_prefix(character.size());
    }
    return true;
}

std::size_t codePointLength(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size(); ++length) {
        if (nextCodePoint(position, text) == kNoCharacter) {
            return text.size();
        }
    }
    return length;
}

std::string_view characterAt(std::size_t position, std::string_view text) {
    if (position >= text.size()) {
        return {};
    }
    const std::size_t length = announcedLength(text[position]);
    const std::string_view sequence = text.substr(position, length);
    const bool complete = sequence.size() == length && std::ranges::all_of(sequence.substr(1), isContinuation);
    return complete ? sequence : sequence.substr(0, 1);
}

std::size_t nextPosition(std::size_t position, std::string_view text) {
    if (position >= text.size()) {
        return kNoPosition;
    }
    const std::size_t length = announcedLength(text[position]);
    return position + (length <= kLongestDecodable ? length : 1);
}

std::size_t previousPosition(std::size_t position, std::string_view text) {
    position = std::min(position, text.size());
    if (position == 0) {
        return kNoPosition;
    }
    if (!isAscii(text[position - 1])) {
        for (std::size_t length = 2; length <= std::min(position, kLongestDecodable); ++length) {
            if (announcedLength(text[position - length]) == length) {
                return position - length;
            }
        }
    }
    return position - 1;
}

}  // namespace vesk::util::utf8str
