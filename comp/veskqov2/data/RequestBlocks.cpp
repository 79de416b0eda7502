#include "comp/veskqov2/data/RequestBlocks.h"

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {

QOVNutzdatenListe* findBlocks(iface::IDataProcessingRequest& request) {
    return dynamic_cast<QOVNutzdatenListe*>(request.getNutzdaten());
}

QOVNutzdatenListe* expectBlocks(iface::IDataProcessingRequest& request) {
    QOVNutzdatenListe* blocks = findBlocks(request);
    if (blocks == nullptr) {
        logError("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return blocks;
}

}  // namespace vesk::qov2
