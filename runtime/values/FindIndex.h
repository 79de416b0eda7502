#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarrules_54_0 {

/// The position, from 0, of the first element equal to `text`; -1 when there is none.
inline int findIndex(const std::vector<std::string>& list, std::string_view text) {
    const auto found = std::ranges::find(list, text);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace tolvarrules_54_0
