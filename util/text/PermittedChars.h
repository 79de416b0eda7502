#pragma once

#include <cstddef>
#include <string_view>

/// The permitted characters are the letters and digits of ISO-8859-15 and most of its signs. Any thread may call.
namespace vesk::util {

/// With `useTable`, whether every character of the UTF-8 text is permitted; without, whether `checkCharacterClasses`
/// accepts the text, which allows far more.
bool hasOnlyPermittedChars(std::string_view text, bool useTable);

/// The byte position behind the first character that is not permitted; `std::string::npos` if there is none.
/// `allowControls` lets tab, line feed and carriage return pass.
std::size_t positionAfterFirstNotPermitted(std::string_view text, bool allowControls);

}  // namespace vesk::util
