#include "comp/veskqov2/data/QOVNutzdatenListe.h"

#include <utility>

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {

void QOVNutzdatenListe::add(std::unique_ptr<QOVDaten> block) {
    block->shareIdentifiers(identifiers_);
    blocks_.push_back(std::move(block));
}

void QOVNutzdatenListe::dump() const {
    logInfo("QOVNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen");
    if (!isLogEnabled(LogLevel::Debug)) {
        return;
    }
    for (std::size_t position = 0; position < size(); ++position) {
        logDebug("QOVNutzdatenListe  - ", position + 1, ". Nutzdatensatz:");
        at(position).dump();
    }
}

}  // namespace vesk::qov2
