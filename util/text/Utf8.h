#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Single characters of UTF-8 texts. Positions are byte offsets, and `std::string::npos` stands for none.
///
/// Code points have 16 bits, so only sequences of one to three bytes can be decoded. Any thread may call.
namespace vesk::util::utf8str {

/// The end of the text, or a byte sequence that cannot be decoded.
inline constexpr char16_t kNoCharacter = 0xFFFF;

/// Decodes the character at `position` and moves `position` behind it. At an undecodable sequence the result is
/// `kNoCharacter` and `position` moves on by one byte; at the end of the text `position` becomes `npos`.
char16_t nextCodePoint(std::size_t& position, std::string_view text);

/// Appends the code point in its shortest form (four bytes above U+FFFF) and returns `out`.
std::string& appendUtf8(std::string& out, char32_t codePoint);

/// Whether the text consists of complete sequences of one to three bytes. Overlong forms and surrogates pass.
bool isValidUtf8(std::string_view text);

/// The number of characters, or the number of bytes if `nextCodePoint` gives `kNoCharacter` anywhere.
std::size_t codePointLength(std::string_view text);

/// The bytes of the character at `position`: a complete sequence of up to four bytes, or else the one byte there.
/// Empty if `position` is not inside the text.
std::string_view characterAt(std::size_t position, std::string_view text);

/// The position behind the character at `position`, judged by its lead byte alone; `npos` outside the text.
std::size_t nextPosition(std::size_t position, std::string_view text);

/// The start of the character that ends before `position` (`npos`: before the end), judged by lead bytes alone;
/// `npos` if nothing comes before.
std::size_t previousPosition(std::size_t position, std::string_view text);

}  // namespace vesk::util::utf8str
