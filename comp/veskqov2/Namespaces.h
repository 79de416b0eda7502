#pragma once

// The framework stands between the host and the rule runtime and names the types of both all the time.

namespace tolvarrules_54_0 {}
namespace vesk::plugin2::iface {}

namespace vesk {

namespace iface = plugin2::iface;  // NOLINT(misc-unused-alias-decls): used by whoever includes this.
namespace rt = tolvarrules_54_0;   // NOLINT(misc-unused-alias-decls)

}  // namespace vesk
