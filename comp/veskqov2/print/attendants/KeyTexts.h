#pragma once

#include <string>
#include <string_view>

// The printed texts of coded values. Any thread may call.

namespace vesk::print2 {

/// The religion key of those who name their religion in a companion field.
inline constexpr std::string_view kOtherReligion = "10";

/// The occupation or legal form of a key, which is read as an integer; else "Schlüssel unbekannt".
std::string_view lookupRechtsform(std::string_view key);

/// What the religion of a two-digit key is called in an assessment year; else "Schlüssel unbekannt".
std::string_view lookupReligion(std::string_view key, int year);

/// The identifier of the companion field of a religion field, whose last path segment alone counts. Empty when it has
/// none.
std::string getFreeReligionField(std::string_view kennung);

}  // namespace vesk::print2
