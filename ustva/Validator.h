#pragma once

#include "comp/veskqov2/Namespaces.h"
#include "runtime/validation/ITRValidator.h"

namespace vesk::ustva {

/// The one validator that all services share. Lives until the library is unloaded; any thread may use it.
const rt::ITRValidator& getValidator();

}  // namespace vesk::ustva
