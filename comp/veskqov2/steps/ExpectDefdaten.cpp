#include "comp/veskqov2/steps/ExpectDefdaten.h"

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {

bool expectDefdaten(const iface::IDefdatenHost* defdaten) {
    if (defdaten == nullptr) {
        logError("Interner Fehler: Es liegen keine Definitionsdaten vor");
    }
    return defdaten != nullptr;
}

}  // namespace vesk::qov2
