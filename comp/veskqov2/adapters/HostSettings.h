#pragma once

#include "comp/veskqov2/Namespaces.h"
#include "host/api/Factories.h"

namespace vesk::qov2 {

/// The host's settings, which live at least as long as the context; null when it offers none.
inline const iface::IEinstellungen* findEinstellungen(iface::IHostContext* hostContext) {
    const iface::EinstellungenFactory factory = iface::getEinstellungenFactory();
    return factory != nullptr ? factory(hostContext) : nullptr;
}

}  // namespace vesk::qov2
