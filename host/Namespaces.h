#pragma once

namespace vesk::plugin2::iface {}

namespace vesk::host {

namespace iface = plugin2::iface;

}  // namespace vesk::host
