#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vesk::plugin2::iface {

/// A plugin's processing properties as (key, value), in the plugin's order.
using PropertyList = std::vector<std::pair<std::string, std::string>>;

}  // namespace vesk::plugin2::iface
