#include "comp/veskqov2/steps/block/CheckEingefuegtKennzeichen.h"

#include <stdexcept>

#include "comp/veskqov2/logging/Log.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

/// Logs a field that is inserted or unknown.
bool isEingefuegt(const rt::IMetaDatenartVZApp& model, const std::string& name) {
    const rt::IMetaFeld* feld = rt::findMetaFeld(model, name);
    if (feld == nullptr) {
        logWarning("Unbekanntes Feld \"", name,
                   "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        return false;
    }
    const std::string_view kennzeichen = rt::getProperty(*feld, rt::KEY_EingefuegtKennzeichen);
    if (kennzeichen != "J" && kennzeichen != "P") {
        return false;
    }
    logError("Nutzdaten enthalten das Feld \"", name, R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
    return true;
}

}  // namespace

int CheckEingefuegtKennzeichen::run(const iface::IProcessingParameters& /*parameters*/, QOVDaten& block,
                                    const StepContext& /*context*/, iface::IResultCollector& /*results*/) {
    bool found = false;
    for (auto it = block.createIterator(); it->hasNext(); it->next()) {
        const rt::IIdentifier* feld = it->getIdentifier();
        if (feld == nullptr) {
            logError("Daten-Iterator liefert einen ungueltigen Identifier");
            return util::VESK_GLOBAL_INTERNER_FEHLER;
        }
        try {
            found |= isEingefuegt(model_, feld->getName());
        } catch (const std::runtime_error& error) {
            logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", feld->getName(),
                     "\" : ", error.what());
            return util::VESK_GLOBAL_INTERNER_FEHLER;
        }
    }
    return found ? util::VESK_IO_READER_UNERWARTETE_ELEMENTE : util::VESK_OK;
}

}  // namespace vesk::qov2
