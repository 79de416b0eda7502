#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The parts of a path of elements, such as "/Anmeldungssteuern/Steuerfall". Each view refers to the argument.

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

constexpr std::size_t slashCount(std::string_view path) {
    return static_cast<std::size_t>(std::ranges::count(path, '/'));
}

/// The number of elements below the first: 0 for a top-level element.
constexpr std::int32_t pathDepth(std::string_view path) {
    return static_cast<std::int32_t>(slashCount(path)) - 1;
}

/// The path cut behind its element at `depth`, the first being at 0; the whole path when it is not that deep.
constexpr std::string_view pathPrefix(std::string_view path, std::size_t depth) {
    std::size_t end = path.find('/', 1);
    for (; depth > 0 && end != std::string_view::npos; --depth) {
        end = path.find('/', end + 1);
    }
    return path.substr(0, end);
}

/// Whether `path` goes on behind the whole elements of `prefix`, which may end in '/'.
constexpr bool isBelowPath(std::string_view prefix, std::string_view path) {
    return path.size() > prefix.size() && path.starts_with(prefix) &&
           (prefix.ends_with('/') || path[prefix.size()] == '/');
}

inline std::string withLeadingSlash(std::string_view text) {
    return std::string(1, '/').append(text);
}

}  // namespace tolvarrules_54_0
