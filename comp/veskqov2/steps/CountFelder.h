#pragma once

#include <optional>
#include <stdexcept>

#include "comp/veskqov2/data/QOVDaten.h"
#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {

/// Calls `examine(identifier)`, which consults the meta model, for every value of a block and counts how often it
/// answers true. Nothing, with the reason logged, for a broken iterator or a `std::runtime_error`; a step then ends
/// with VESK_GLOBAL_INTERNER_FEHLER.
template <typename Examine>
std::optional<int> countFelder(const QOVDaten& block, const Examine& examine) {
    int count = 0;
    for (const auto iterator = block.createIterator(); iterator->hasNext(); iterator->next()) {
        const rt::IIdentifier* feld = iterator->getIdentifier();
        if (feld == nullptr) {
            logError("Daten-Iterator liefert einen ungueltigen Identifier");
            return std::nullopt;
        }
        try {
            count += examine(*feld) ? 1 : 0;
        } catch (const std::runtime_error& error) {
            logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", feld->getName(),
                     "\" : ", error.what());
            return std::nullopt;
        }
    }
    return count;
}

}  // namespace vesk::qov2
