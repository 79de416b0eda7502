#include "util/xml/TextDecoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "util/text/CaseMapping.h"
#include "util/text/Utf8.h"
#include "util/xml/XmlResultSet.h"

namespace vesk::util::xml {
namespace {

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;

/// Markup inside which "&" and "<" are ordinary characters.
struct LiteralSection {
    std::string_view open;
    std::string_view close;
};

constexpr LiteralSection kComment = {"<!--", "-->"};
constexpr LiteralSection kCdata = {"<![CDATA[", "]]>"};
constexpr LiteralSection kLiteralSections[] = {kComment, kCdata, {"<?", "?>"}};

constexpr std::pair<std::string_view, char32_t> kPredefinedEntities[] = {
    {"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'},
};

std::size_t sectionLength(std::string_view text, const LiteralSection& section) {
    std::size_t close = text.find(section.close, section.open.size());
    if (close == std::string_view::npos) {
        // For want of a proper end, the markers may overlap, as in "<!-->".
        close = text.find(section.close);
    }
    return close == std::string_view::npos ? text.size() : close + section.close.size();
}

/// The length of the literal section that `text` begins with, or else of all up to the next "&" or "<".
std::size_t pieceLength(std::string_view text) {
    for (const LiteralSection& section : kLiteralSections) {
        if (text.starts_with(section.open)) {
            return sectionLength(text, section);
        }
    }
    // Unlike `find_first_of`, this does not look up every character in a set.
    return std::find_if(text.begin() + 1, text.end(), [](char c) { return c == '&' || c == '<'; }) - text.begin();
}

/// What a piece of raw content contributes to the text: a CDATA section its content, anything else itself.
std::string_view pieceText(std::string_view piece) {
    if (!piece.starts_with(kCdata.open)) {
        return piece;
    }
    piece.remove_prefix(kCdata.open.size());
    return piece.ends_with(kCdata.close) ? piece.substr(0, piece.size() - kCdata.close.size()) : piece;
}

/// `number` is what stands between "&#" and ";".
std::optional<char32_t> resolveCharacterReference(std::string_view number) {
    const bool hexadecimal = number.starts_with('x');
    const std::string_view digits = number.substr(hexadecimal ? 1 : 0);
    if (digits.empty()) {
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    const char* const end = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), end, value, hexadecimal ? 16 : 10);
    if (result.ec != std::errc() || result.ptr != end || value > kMaxCodePoint) {
        return std::nullopt;
    }
    return value;
}

/// `name` is what stands between "&" and ";".
std::optional<char32_t> resolveReference(std::string_view name) {
    if (name.starts_with('#')) {
        return resolveCharacterReference(name.substr(1));
    }
    const std::string lowerCaseName = toLower(name);
    for (const auto& [entity, character] : kPredefinedEntities) {
        if (entity == lowerCaseName) {
            return character;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string decodeReferences(std::string_view rawText) {
    std::string text;
    text.reserve(rawText.size());
    while (!rawText.empty()) {
        if (!rawText.starts_with('&')) {
            const std::size_t length = pieceLength(rawText);
            text += pieceText(rawText.substr(0, length));
            rawText.remove_prefix(length);
            continue;
        }
        const std::size_t end = rawText.find(';');
        const auto character =
            end == std::string_view::npos ? std::nullopt : resolveReference(rawText.substr(1, end - 1));
        if (!character) {
            return {};
        }
        utf8str::appendUtf8(text, *character);
        rawText.remove_prefix(end + 1);
    }
    return text;
}

void removeComments(std::string& rawText) {
    if (rawText.find(kComment.open) == std::string::npos) {
        return;
    }
    std::string kept;
    for (std::string_view rest = rawText; !rest.empty();) {
        const std::size_t length = pieceLength(rest);
        if (!rest.starts_with(kComment.open)) {
            kept += rest.substr(0, length);
        }
        rest.remove_prefix(length);
    }
    rawText = std::move(kept);
}

}  // namespace vesk::util::xml
