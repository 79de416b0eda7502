#include "util/text/CaseMapping.h"

#include "util/text/CharacterTable.h"
#include "util/text/Utf8.h"

namespace vesk::util {
namespace {

constexpr char16_t kCombiningCaron = 0x030C;
constexpr char16_t kSmallJWithCaron = 0x01F0;

/// Appends the character, or its partner if it is a letter of the case `from`.
void appendMapped(std::string& out, char16_t codePoint, CharacterSubclass from) {
    const CharacterTableEntry& entry = lookupCharacter(codePoint);
    utf8str::appendUtf8(out, entry.subclass == from && entry.caseMapping != 0 ? entry.caseMapping : codePoint);
}

void appendLower(std::string& out, char16_t codePoint) {
    if (codePoint == kCombiningCaron && out.ends_with('j')) {
        out.pop_back();
        utf8str::appendUtf8(out, kSmallJWithCaron);
    } else {
        appendMapped(out, codePoint, CharacterSubclass::Uppercase);
    }
}

void appendUpper(std::string& out, char16_t codePoint) {
    if (codePoint == kSmallJWithCaron) {
        out += 'J';
        utf8str::appendUtf8(out, kCombiningCaron);
    } else {
        appendMapped(out, codePoint, CharacterSubclass::Lowercase);
    }
}

std::string mapCharacters(std::string_view text, void (*append)(std::string&, char16_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char16_t codePoint = utf8str::nextCodePoint(position, text);
        if (codePoint == utf8str::kNoCharacter) {
            result += text.substr(start, position - start);
        } else {
            append(result, codePoint);
        }
    }
    return result;
}

}  // namespace

std::string toLower(std::string_view text) {
    return mapCharacters(text, appendLower);
}

std::string toUpper(std::string_view text) {
    return mapCharacters(text, appendUpper);
}

int compareIgnoreCase(std::string_view left, std::string_view right) {
    return toLower(left).compare(toLower(right));
}

}  // namespace vesk::util
