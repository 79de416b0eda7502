/*
 * Converts UTF-8 to one of two one-byte encodings, character by character. Both share one path and
 * differ in the column of `kSpecials` that is read, passed as a pointer to member, and in what a
 * line break becomes. Line breaks and soft hyphens are dealt with before the look-up, which would
 * treat them as ordinary characters.
 */
#include "host/print/page/Encodings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "util/text/Utf8.h"

namespace vesk::host::print {
namespace {

/// A character whose code is not its code point.
struct Special {
    char16_t codePoint;
    unsigned char winAnsi;
    unsigned char pdfDoc;
};

constexpr char16_t kSoftHyphen = 0xAD;
constexpr char16_t kNoBreakSpace = 0xA0;

// The no-break space is listed because PDFDocEncoding uses 0xA0 for the euro sign, so it must
// become a plain blank there.
constexpr Special kSpecials[] = {
    {u'€', 0x80, 0xA0}, {u'‚', 0x82, 0x91}, {u'ƒ', 0x83, 0x86},         {u'„', 0x84, 0x8C}, {u'…', 0x85, 0x83},
    {u'†', 0x86, 0x81}, {u'‡', 0x87, 0x82}, {u'ˆ', 0x88, 0x1A},         {u'‰', 0x89, 0x8B}, {u'Š', 0x8A, 0x97},
    {u'‹', 0x8B, 0x88}, {u'Œ', 0x8C, 0x96}, {u'Ž', 0x8E, 0x99},         {u'‘', 0x91, 0x8F}, {u'’', 0x92, 0x90},
    {u'“', 0x93, 0x8D}, {u'”', 0x94, 0x8E}, {u'•', 0x95, 0x80},         {u'–', 0x96, 0x85}, {u'—', 0x97, 0x84},
    {u'˜', 0x98, 0x1F}, {u'™', 0x99, 0x92}, {u'š', 0x9A, 0x9D},         {u'›', 0x9B, 0x89}, {u'œ', 0x9C, 0x9C},
    {u'ž', 0x9E, 0x9E}, {u'Ÿ', 0x9F, 0x98}, {kNoBreakSpace, 0xA0, ' '},
};

char encodeCharacter(char16_t codePoint, unsigned char Special::*encoding) {
    // Codes 0x80 to 0x9F must not pass through unchanged: U+0080 would come out as the euro sign
    // in WinAnsi.
    if (codePoint < ' ' || (codePoint >= 0x7F && codePoint < kNoBreakSpace)) {
        return ' ';
    }
    if (codePoint <= 0xFF && codePoint != kNoBreakSpace) {
        return static_cast<char>(codePoint);
    }
    const auto* special = std::ranges::find(kSpecials, codePoint, &Special::codePoint);
    return special == std::end(kSpecials) ? '?' : static_cast<char>(special->*encoding);
}

std::string encode(std::string_view utf8, unsigned char Special::*encoding, char lineBreak) {
    std::string encoded;
    // Enough for the whole result, as a character yields one byte at most.
    encoded.reserve(utf8.size());
    while (!utf8.empty()) {
        // CR LF is taken as one unit, of which only the CR is decoded below, so "a\r\nb" gets a
        // single line break.
        const std::string_view character = utf8.starts_with("\r\n") ? "\r\n" : util::utf8str::characterAt(0, utf8);
        utf8.remove_prefix(character.size());
        std::size_t position = 0;
        const char16_t codePoint = util::utf8str::nextCodePoint(position, character);
        if (codePoint == '\r' || codePoint == '\n') {
            encoded += lineBreak;
        } else if (codePoint != kSoftHyphen) {
            encoded += encodeCharacter(codePoint, encoding);
        }
    }
    return encoded;
}

}  // namespace

std::string toWinAnsi(std::string_view utf8) {
    return encode(utf8, &Special::winAnsi, '\n');
}

std::string toPdfDocEncoding(std::string_view utf8) {
    return encode(utf8, &Special::pdfDoc, ' ');
}

}  // namespace vesk::host::print
