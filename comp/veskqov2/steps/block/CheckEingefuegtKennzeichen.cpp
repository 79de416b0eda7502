#include "comp/veskqov2/steps/block/CheckEingefuegtKennzeichen.h"

#include <optional>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/CountFelder.h"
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
    const std::optional<int> eingefuegte =
        countFelder(block, [this](const rt::IIdentifier& feld) { return isEingefuegt(model_, feld.getName()); });
    if (!eingefuegte) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    return *eingefuegte > 0 ? util::VESK_IO_READER_UNERWARTETE_ELEMENTE : util::VESK_OK;
}

}  // namespace vesk::qov2
