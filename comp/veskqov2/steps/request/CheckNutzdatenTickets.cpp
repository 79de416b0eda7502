#include "comp/veskqov2/steps/request/CheckNutzdatenTickets.h"

#include <set>
#include <string_view>

#include "comp/veskqov2/data/RequestBlocks.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintUtils.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

int CheckNutzdatenTickets::run(iface::IDataProcessingRequest& request, const StepContext& /*context*/,
                               iface::IResultCollector& /*results*/) {
    const QOVNutzdatenListe* blocks = expectBlocks(request);
    if (blocks == nullptr) {
        return util::VESK_GLOBAL_ILLEGAL_STATE;
    }
    if (blocks->empty()) {
        logError("Interner Fehler: Es liegen keine Nutzdaten vor");
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    logDebug("NutzdatenTickets-Checks");
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < blocks->size(); ++i) {
        const std::string& ticket = blocks->at(i).getNutzdatenTicket();
        if (!seen.insert(ticket).second) {
            logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return util::VESK_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG;
        }
        if (blocks->size() > 1 && !PrintUtils::isUsableInFileName(ticket)) {
            logError(
                "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht "
                "zulaessig sind. Unzulaessig: ",
                PrintUtils::kIllegalFileNameChars);
            return util::VESK_IO_READER_FORMALE_FEHLER;
        }
    }
    return util::VESK_OK;
}

}  // namespace vesk::qov2
