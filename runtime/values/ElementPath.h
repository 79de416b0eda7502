#pragma once

#include <string_view>

// The parts of a path of elements, such as "/Anmeldungssteuern/Steuerfall". Each result is a view of the argument.

namespace tolvarrules_54_0 {

/// The text after the first character, up to the next '/'. Throws `std::out_of_range` for an empty path.
constexpr std::string_view getFirstPathElement(std::string_view path) {
    const std::string_view rest = path.substr(1);
    return rest.substr(0, rest.find('/'));
}

/// The text after the last '/'; the whole path when it has none.
constexpr std::string_view getLastPathElement(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// The text before the last '/'; empty for a top-level element and for a text without '/'.
constexpr std::string_view parentPath(std::string_view path) {
    const auto slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

}  // namespace tolvarrules_54_0
