#pragma once

#include <string>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/Plugin.h"
#include "runtime/validation/ITRValidator.h"

namespace vesk::qov2 {

/// What a plugin registers its services with: the validator's data kind, its assessment period or else its version,
/// its label and branch, and the version of the rule runtime. What the validator has no text for is left out.
iface::PluginInfo makePluginInfo(const rt::ITRValidator& validator);

/// Names a print template in that map: "file*version".
std::string makeDruckvorlageInformation(const std::string& fileName, const std::string& version);

}  // namespace vesk::qov2
