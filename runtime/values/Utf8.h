#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarrules_54_0 {

/// Decodes the code point at the byte offset `position` and moves `position` behind it.
///
/// Gives nothing for a malformed or overlong sequence, a surrogate or a value above U+10FFFF, so a loop must stop
/// there: a sequence that the end of the text cuts short leaves `position` as it is, and the end itself sets it to
/// `npos`.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& position);

/// The number of code points; the number of bytes when the text is not valid UTF-8.
std::size_t utf8Length(std::string_view text);

/// The bytes of the character that begins at the byte offset `position`, which must lie inside the text: one code
/// point, or a single byte where no valid sequence begins.
std::string_view utf8CharacterAt(std::string_view text, std::size_t position);

/// The text cut into its characters as `utf8CharacterAt` gives them.
std::vector<std::string_view> utf8Characters(std::string_view text);

/// Up to `count` code points from the index `start`. An invalid sequence ends the result with U+FFFD.
std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count);

/// Appends the code point in its shortest form.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace tolvarrules_54_0
