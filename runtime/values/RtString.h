#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The rule runtime's text functions. Texts hold UTF-8, but every function works on single bytes.
namespace tolvarrules_54_0::RtString {

/// Appends the pieces between separators to `parts`: k separators give k + 1 pieces, empty ones included.
void split(std::string_view text, char separator, std::vector<std::string>& parts);

/// The same pieces as a new list.
std::vector<std::string> split(std::string_view text, char separator);

/// The parts in order, with the separator between neighbours.
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string join(const std::vector<std::string>& parts, char separator);

/// The text without its leading bytes that occur in `characters`.
std::string trimLeft(std::string_view text, std::string_view characters);

/// The text without its trailing bytes that occur in `characters`. A text of only such bytes stays as it is.
std::string trimRight(std::string_view text, std::string_view characters);

/// The text without the bytes of `characters` at either end. A text of only such bytes gives "".
std::string trimChars(std::string_view text, std::string_view characters);

/// The text without ASCII white space at either end.
std::string trim(std::string_view text);

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

/// Whether the first byte is a blank or a tab; false for an empty text.
constexpr bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

/// Whether the last byte is a blank or a tab; false for an empty text.
constexpr bool endsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}

/// Whether the text is empty or "null", the answer of the display information for an absent entry.
constexpr bool isNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

/// Replaces every occurrence of `search`, from the left and without searching a replacement again.
/// An empty `search` changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

std::string replaceChar(std::string_view text, char character, char replacement);

/// Replaces every byte that occurs in `characters` by the whole of `replacement`.
std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement);

/// The text without its first and last byte, such as a pair of quotes; "" when it has fewer than two.
std::string stripFirstAndLast(std::string_view text);

/// The decimal integer that the text starts with, read as `strtol` does: 0 when there is none, and saturated at
/// the 32-bit limits.
std::int32_t toInt(std::string_view text);

/// Maps A to Z to lower case, whatever the locale.
std::string toLower(std::string_view text);

/// Maps the first byte as `toLower` does.
std::string lowerFirst(std::string_view text);

/// The text for display between `quote` characters: the quote, backslashes, control characters and bytes above
/// 0x7F become backslash escapes.
std::string escape(std::string_view text, char quote);

}  // namespace tolvarrules_54_0::RtString
