#pragma once

#include <string>
#include <string_view>

namespace vesk::qov2 {

/// Whether the text is a MunoId: "rc", a day of the year as three digits, 26 further characters and a check character,
/// all of them digits or small letters other than 'l'.
bool isValidMunoId(std::string_view munoId);

/// Whether the text is a UUID of version 4, in either letter case. If not, `reason` says why, in German.
bool isValidUuid(std::string_view text, std::string& reason);

}  // namespace vesk::qov2
