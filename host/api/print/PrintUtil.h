#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::print2 {

/// The parts of a list as a template writes it: white space around a part is dropped, and so is an empty part.
inline std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        if (const auto first = part.find_first_not_of(kWhiteSpace); first != std::string_view::npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(kWhiteSpace) + 1 - first));
        }
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return parts;
}

}  // namespace vesk::print2
