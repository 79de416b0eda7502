#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vesk::util {

/// A mark in a date or time pattern, and the text it stands for.
struct Placeholder {
    std::string_view mark;
    std::string text;
};

/// Replaces every occurrence of each placeholder, in the order given.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<Placeholder> placeholders);

/// At least `width` digits, behind a minus sign if there is one.
std::string zeroPadded(std::int32_t number, std::size_t width);

}  // namespace vesk::util
