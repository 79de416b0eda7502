#pragma once

#include <string>
#include <string_view>

/// The letter case of UTF-8 texts, as far as the character table maps it: Greek and Cyrillic letters have no mapping
/// there. Everything without a mapping is copied, also four-byte characters and undecodable bytes. Any thread may call.
namespace vesk::util {

/// Also joins "J" or "j" and a combining caron into U+01F0.
std::string toLower(std::string_view text);

/// Writes U+01F0, which has no capital, as "J" and a combining caron.
std::string toUpper(std::string_view text);

/// Negative, zero or positive, as the bytes of the lower-cased texts compare.
int compareIgnoreCase(std::string_view left, std::string_view right);

}  // namespace vesk::util
