#include "util/text/StringUtils.h"

#include <algorithm>
#include <utility>

#include "util/text/Utf8.h"

namespace vesk::util {
namespace {

using utf8str::characterAt;
using utf8str::isValidUtf8;

constexpr std::size_t kNoPosition = std::string::npos;

enum class Wanted { InSet, NotInSet };

bool isInSet(std::string_view character, std::string_view set) {
    // No character's bytes occur inside another's, so a byte search does; only a stray byte could match by chance.
    return contains(set, character) && isValidUtf8(character);
}

std::size_t behindCharacter(std::size_t position, std::string_view text) {
    return position + characterAt(position, text).size();
}

std::size_t findFirst(std::string_view text, std::string_view set, std::size_t start, Wanted wanted) {
    if (!isValidUtf8(set)) {
        return kNoPosition;
    }
    for (std::size_t position = start; position < text.size(); position = behindCharacter(position, text)) {
        if (isInSet(characterAt(position, text), set) == (wanted == Wanted::InSet)) {
            return position;
        }
    }
    return kNoPosition;
}

std::size_t findLast(std::string_view text, std::string_view set, std::size_t start, Wanted wanted) {
    std::size_t last = kNoPosition;
    for (std::size_t hit = findFirst(text, set, start, wanted); hit != kNoPosition;
         hit = findFirst(text, set, behindCharacter(hit, text), wanted)) {
        last = hit;
    }
    return last;
}

bool hasStrayByte(std::string_view text, std::size_t start) {
    for (std::size_t position = start; position < text.size(); position = behindCharacter(position, text)) {
        const std::string_view character = characterAt(position, text);
        if (character.size() == 1 && !isValidUtf8(character)) {
            return true;
        }
    }
    return false;
}

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    while (!text.empty() && isInSet(characterAt(0, text), set)) {
        text.remove_prefix(behindCharacter(0, text));
    }
    return text;
}

std::string_view withoutTrailing(std::string_view text, std::string_view set) {
    while (!text.empty()) {
        const std::string_view last = text.substr(utf8str::previousPosition(text.size(), text));
        if (!isInSet(last, set)) {
            break;
        }
        text.remove_suffix(last.size());
    }
    return text;
}

/// Where the first `count` characters end.
std::size_t endOfLeftChars(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count) {
        position = behindCharacter(position, text);
    }
    return position;
}

/// Where the last `count` characters begin.
std::size_t startOfRightChars(std::string_view text, std::size_t count) {
    std::size_t total = 0;
    for (std::size_t position = 0; position < text.size(); position = behindCharacter(position, text)) {
        ++total;
    }
    return total > count ? endOfLeftChars(text, total - count) : 0;
}

std::string encode(char16_t codePoint) {
    std::string bytes;
    utf8str::appendUtf8(bytes, codePoint);
    return bytes;
}

bool isGermanLetterOrDigit(char32_t codePoint) {
    constexpr std::u32string_view kGermanLetters = U"ÄÖÜßäöü";
    return isAsciiLetterOrDigit(codePoint) || kGermanLetters.find(codePoint) != kNoPosition;
}

std::string keepOnly(std::string_view text, bool (*isKept)(char32_t)) {
    std::string kept;
    for (std::size_t position = 0; position < text.size();) {
        const char16_t codePoint = utf8str::nextCodePoint(position, text);
        if (isKept(codePoint)) {
            utf8str::appendUtf8(kept, codePoint);
        }
    }
    return kept;
}

std::string padding(std::string_view text, std::size_t width, char16_t fill) {
    std::string filled;
    for (std::size_t length = utf8str::codePointLength(text); length < width; ++length) {
        utf8str::appendUtf8(filled, fill);
    }
    return filled;
}

}  // namespace

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start) {
    return findFirst(text, set, start, Wanted::InSet);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findFirst(text, set, start, Wanted::NotInSet);
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findLast(text, set, start, Wanted::InSet);
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start) {
    if (set.empty()) {
        return utf8str::previousPosition(text.size(), text);
    }
    return hasStrayByte(text, start) ? kNoPosition : findLast(text, set, start, Wanted::NotInSet);
}

std::string_view trimView(std::string_view text, std::string_view set) {
    return withoutTrailing(withoutLeading(text, set), set);
}

std::string trim(std::string_view text, std::string_view set) {
    return std::string(trimView(text, set));
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(withoutLeading(text, set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(withoutTrailing(text, set));
}

void trimInPlace(std::string& text, std::string_view set) {
    trimRightInPlace(text, set);
    trimLeftInPlace(text, set);
}

void trimLeftInPlace(std::string& text, std::string_view set) {
    text.erase(0, text.size() - withoutLeading(text, set).size());
}

void trimRightInPlace(std::string& text, std::string_view set) {
    text.resize(withoutTrailing(text, set).size());
}

std::string leftChars(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, endOfLeftChars(text, count)));
}

std::string rightChars(std::string_view text, std::size_t count) {
    return std::string(text.substr(startOfRightChars(text, count)));
}

std::string dropLeftChars(std::string_view text, std::size_t count) {
    return std::string(text.substr(endOfLeftChars(text, count)));
}

std::string dropRightChars(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, startOfRightChars(text, count)));
}

std::string cutLeftChars(std::string& text, std::size_t count) {
    std::string cut = leftChars(text, count);
    text.erase(0, cut.size());
    return cut;
}

std::string cutRightChars(std::string& text, std::size_t count) {
    std::string cut = rightChars(text, count);
    text.resize(text.size() - cut.size());
    return cut;
}

std::size_t findInLeftChars(std::string_view text, std::string_view part, std::size_t count) {
    return text.substr(0, endOfLeftChars(text, count)).find(part);
}

std::string textBefore(std::string_view text, std::string_view separator) {
    return std::string(text.substr(0, text.find(separator)));
}

std::string textFrom(std::string_view text, std::string_view separator) {
    const std::size_t position = text.find(separator);
    return std::string(position == kNoPosition ? text : text.substr(position));
}

std::string textBeforeLast(std::string_view text, std::string_view separator) {
    return std::string(text.substr(0, text.rfind(separator)));
}

std::string textAfterLast(std::string_view text, std::string_view separator) {
    const std::size_t position = separator.empty() ? kNoPosition : text.rfind(separator);
    return std::string(position == kNoPosition ? text : text.substr(position + separator.size()));
}

std::string cutToken(std::string& text, std::string_view separator) {
    std::string token = textBefore(text, separator);
    text.erase(0, behindCharacter(token.size(), text));
    return token;
}

std::string cutLastToken(std::string& text, std::string_view set) {
    const std::size_t position = findLastOf(text, set);
    if (position == kNoPosition) {
        return std::exchange(text, {});
    }
    std::string token = text.substr(behindCharacter(position, text));
    text.resize(position);
    return token;
}

std::vector<std::string> split(std::string_view text, std::string_view set) {
    std::vector<std::string> parts;
    for (std::size_t end = findFirstOf(text, set); end != kNoPosition; end = findFirstOf(text, set)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(behindCharacter(end, text));
    }
    parts.emplace_back(text);
    return parts;
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
    // The text may be a view of either result, so both parts are copied before either is assigned.
    std::string head = textBefore(text, separator);
    std::string tail(text.substr(std::min(head.size() + separator.size(), text.size())));
    before = std::move(head);
    after = std::move(tail);
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    for (std::size_t hit = text.find(search); hit != kNoPosition; hit = text.find(search)) {
        result.append(text.substr(0, hit)).append(replacement);
        text.remove_prefix(hit + search.size());
    }
    result.append(text);
    return result;
}

std::string removeAll(std::string_view text, std::string_view part) {
    // An occurrence that a removal forms always ends at the end of the result, so one pass finds them all.
    std::string result;
    result.reserve(text.size());
    for (const char byte : text) {
        result += byte;
        if (result.ends_with(part)) {
            result.resize(result.size() - part.size());
        }
    }
    return result;
}

std::string removeChar(std::string_view text, char16_t codePoint) {
    return removeAll(text, encode(codePoint));
}

std::string removeChars(std::string_view text, std::string_view set) {
    std::string result;
    for (const std::string& part : split(text, set)) {
        result += part;
    }
    return result;
}

void removeCharsInPlace(std::string& text, std::string_view set) {
    text = removeChars(text, set);
}

std::string removeNonDigits(std::string_view text) {
    return keepOnly(text, isAsciiDigit);
}

std::string removeNonLettersOrDigits(std::string_view text) {
    return keepOnly(text, isAsciiLetterOrDigit);
}

std::string removeNonGermanLettersOrDigits(std::string_view text) {
    return keepOnly(text, isGermanLetterOrDigit);
}

std::string padLeft(std::string_view text, std::size_t width, char16_t fill) {
    return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char16_t fill) {
    return std::string(text) + padding(text, width, fill);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNoPosition;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::string(text) : std::string(prefix).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? std::string(text) : std::string(text).append(suffix);
}

bool endsWithLastOccurrence(std::string_view text, std::string_view part) {
    if (part.empty() || part.size() >= text.size()) {
        return false;
    }
    for (std::size_t hit = text.find(part); hit != kNoPosition; hit = text.find(part)) {
        text.remove_prefix(hit + part.size());
    }
    return text.empty();
}

std::size_t countChar(std::string_view text, char byte) {
    return static_cast<std::size_t>(std::ranges::count(text, byte));
}

}  // namespace vesk::util
