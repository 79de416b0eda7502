#pragma once

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IDefdatenHost.h"

namespace vesk::qov2 {

/// Whether the host has given its definition data; logs their absence. A step that needs them then ends with
/// VESK_GLOBAL_INTERNER_FEHLER.
bool expectDefdaten(const iface::IDefdatenHost* defdaten);

}  // namespace vesk::qov2
