/*
 * Character-level helpers for the plain XML scanner, free of shared state. They check and measure
 * UTF-8 sequences, resolve references to code points, and encode code points as UTF-8. A length of
 * 0 means that the input is not plain, and the scanner then refuses the document. A resolved code
 * has passed `isPlainCharacter`, so it can go straight to the encoder.
 */
#include "runtime/qxml/PlainXmlScanner.h"

namespace tolvarrules_54_0::plainxml {

namespace {

constexpr bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr std::uint32_t kLastCharacter = 0x10FFFF;
/// "&#x10FFFF;" and "&quot;" fit; a longer reference, with leading zeros, is left to the parser.
constexpr std::size_t kMaxReferenceLength = 10;

/// The value of the digits in `digits`, or a value beyond the last character.
std::uint32_t readCharacterNumber(std::string_view digits, std::uint32_t base) {
    std::uint32_t code = 0;
    for (const char c : digits) {
        // `base` stands for "not a digit" until a branch below matches.
        std::uint32_t digit = base;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit >= base) {
            return kLastCharacter + 1;
        }
        code = code * base + digit;
        // Stopping here also prevents overflow: the largest value carried on, times 16 plus 15,
        // still fits 32 bits.
        if (code > kLastCharacter) {
            return code;
        }
    }
    return code;
}

struct Predefined {
    std::string_view name;
    char character;
};

constexpr Predefined kPredefined[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};

}  // namespace

std::size_t plainSequenceLength(std::string_view bytes) {
    // Reads 0 past the end. That is no continuation byte, so a sequence cut short is refused
    // without a check of its own.
    const auto byte = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
    const unsigned char lead = byte(0);
    std::uint32_t code = 0;
    std::size_t length = 0;
    // C0 and C1 could only begin overlong forms, and bytes from F5 up would go beyond U+10FFFF.
    // ASCII and stray continuation bytes also end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        code = lead & 0x1F;
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        code = lead & 0x0F;
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        code = lead & 0x07;
        length = 4;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
        // Each step adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Rules out the longer forms of shorter sequences.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 fails the first test, as its value 0 is below 0x800. ED A0 80 gives the surrogate
    // U+D800, which `isPlainCharacter` refuses.
    if (code < kSmallest[length] || code < 0xA0 || !isPlainCharacter(code)) {
        return 0;
    }
    return length;
}

std::size_t encodeUtf8(std::uint32_t code, std::array<char, 4>& bytes) {
    const auto put = [&](std::size_t i, std::uint32_t value) { bytes[i] = static_cast<char>(value); };
    if (code < 0x80) {
        put(0, code);
        return 1;
    }
    // Two bytes hold 11 bits: U+00E9 becomes C3 A9.
    if (code < 0x800) {
        put(0, 0xC0 | (code >> 6));
        put(1, 0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        put(0, 0xE0 | (code >> 12));
        put(1, 0x80 | ((code >> 6) & 0x3F));
        put(2, 0x80 | (code & 0x3F));
        return 3;
    }
    put(0, 0xF0 | (code >> 18));
    put(1, 0x80 | ((code >> 12) & 0x3F));
    put(2, 0x80 | ((code >> 6) & 0x3F));
    put(3, 0x80 | (code & 0x3F));
    return 4;
}

void appendUtf8(std::string& text, std::uint32_t code) {
    std::array<char, 4> bytes{};
    // Both arguments are evaluated before `append` reads the array, so the bytes are in place by
    // then.
    text.append(bytes.data(), encodeUtf8(code, bytes));
}

Reference readReference(std::string_view rest) {
    // The limit also keeps a lone '&' from searching the rest of the document for a ';'.
    const std::size_t end = rest.substr(0, kMaxReferenceLength).find(';');
    // Refuses "&;", whose empty body would make `front()` below invalid.
    if (end == std::string_view::npos || end < 2) {
        return {};
    }
    const std::string_view body = rest.substr(1, end - 1);
    if (body.front() == '#') {
        // XML allows only a small 'x' here; "&#X41;" is read as decimal and fails at the 'X'.
        const bool hexadecimal = body.size() > 1 && body[1] == 'x';
        const std::string_view digits = body.substr(hexadecimal ? 2 : 1);
        const std::uint32_t code = readCharacterNumber(digits, hexadecimal ? 16 : 10);
        if (digits.empty() || !isPlainCharacter(code)) {
            return {};
        }
        // For "&#x41;", `end` is 5, the digits are "41", the code is 0x41 and the length 6, which
        // counts both '&' and ';'.
        return {.code = code, .length = end + 1};
    }
    for (const Predefined& entity : kPredefined) {
        if (body == entity.name) {
            return {.code = static_cast<unsigned char>(entity.character), .length = end + 1};
        }
    }
    // Any other entity, such as "&nbsp;", ends here with length 0.
    return {};
}

}  // namespace tolvarrules_54_0::plainxml
