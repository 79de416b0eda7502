#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Searching, trimming, cutting and replacing in UTF-8 texts. Any thread may call, and no function reports an error.
///
/// Positions are byte offsets, and `std::string::npos` stands for none. Counts and widths are numbers of characters.
/// A `set` is a text whose characters form a set. A four-byte character or an undecodable byte counts as one
/// character that is in no set.
namespace vesk::util {

inline constexpr std::string_view kWhitespace = " \t\r\n";

/// The first character at or behind `start` that is in the set.
/// Like the three functions below, it finds nothing with a set that `utf8str::isValidUtf8` refuses.
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// The first character at or behind `start` that is not in the set; 0 for the empty set.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// The last character at or behind `start` that is in the set; 0 for the empty set.
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// The last character at or behind `start` that is not in the set, or none if an undecodable byte lies behind `start`;
/// the text's last character for the empty set.
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// The part of `text` that is left without the characters of the set at either end.
std::string_view trimView(std::string_view text, std::string_view set = kWhitespace);
std::string trim(std::string_view text, std::string_view set = kWhitespace);
std::string trimLeft(std::string_view text, std::string_view set = kWhitespace);
std::string trimRight(std::string_view text, std::string_view set = kWhitespace);
void trimInPlace(std::string& text, std::string_view set = kWhitespace);
void trimLeftInPlace(std::string& text, std::string_view set = kWhitespace);
void trimRightInPlace(std::string& text, std::string_view set = kWhitespace);

/// The first or last `count` characters; the whole text if it has fewer.
std::string leftChars(std::string_view text, std::size_t count);
std::string rightChars(std::string_view text, std::size_t count);
/// The text without its first or last `count` characters.
std::string dropLeftChars(std::string_view text, std::size_t count);
std::string dropRightChars(std::string_view text, std::size_t count);
/// Removes the first or last `count` characters from the text and returns them.
std::string cutLeftChars(std::string& text, std::size_t count);
std::string cutRightChars(std::string& text, std::size_t count);
/// The first occurrence of `part` that lies wholly inside the first `count` characters; 0 for the empty part.
std::size_t findInLeftChars(std::string_view text, std::string_view part, std::size_t count);

/// The part before the first separator. Like the three functions below, it gives the whole text if there is none.
std::string textBefore(std::string_view text, std::string_view separator);
/// The part that begins with the first separator.
std::string textFrom(std::string_view text, std::string_view separator);
std::string textBeforeLast(std::string_view text, std::string_view separator);
std::string textAfterLast(std::string_view text, std::string_view separator);

/// Returns `textBefore`, and removes it and the one character behind it from the text.
std::string cutToken(std::string& text, std::string_view separator);
/// Returns the part behind the last character of the set, and removes it and that character from the text.
/// Without such a character the token is the whole text.
std::string cutLastToken(std::string& text, std::string_view set);
/// The parts between the characters of the set, empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view set);
/// Splits at the first separator. If there is none, `before` is the whole text and `after` is empty.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after);

/// Replaces every occurrence; inserted text is not searched. An empty search text changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
/// Removes every occurrence, also those that a removal forms.
std::string removeAll(std::string_view text, std::string_view part);
std::string removeChar(std::string_view text, char16_t codePoint);
std::string removeChars(std::string_view text, std::string_view set);
void removeCharsInPlace(std::string& text, std::string_view set);
/// Keeps the ASCII digits.
std::string removeNonDigits(std::string_view text);
/// Keeps the ASCII letters and digits.
std::string removeNonLettersOrDigits(std::string_view text);
/// Keeps the ASCII letters and digits, the umlauts and the sharp s.
std::string removeNonGermanLettersOrDigits(std::string_view text);

/// Fills the text up to `width`, as `utf8str::codePointLength` measures it; a longer text is not cut.
std::string padLeft(std::string_view text, std::size_t width, char16_t fill);
std::string padRight(std::string_view text, std::size_t width, char16_t fill);

bool contains(std::string_view text, std::string_view part);
bool endsWith(std::string_view text, std::string_view suffix);
/// The text, with the prefix or suffix added unless it is already there.
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);
/// Whether the last of the non-overlapping occurrences, counted from the start, ends the text.
/// False for the empty part and for one that is not shorter than the text.
bool endsWithLastOccurrence(std::string_view text, std::string_view part);
/// How often the byte occurs.
std::size_t countChar(std::string_view text, char byte);

constexpr bool isAsciiDigit(char32_t codePoint) {
    return codePoint >= '0' && codePoint <= '9';
}

constexpr bool isAsciiLetter(char32_t codePoint) {
    return (codePoint >= 'A' && codePoint <= 'Z') || (codePoint >= 'a' && codePoint <= 'z');
}

constexpr bool isAsciiLetterOrDigit(char32_t codePoint) {
    return isAsciiLetter(codePoint) || isAsciiDigit(codePoint);
}

}  // namespace vesk::util
