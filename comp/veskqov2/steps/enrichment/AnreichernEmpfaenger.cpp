/*
 * Derives one recipient for the request from its first block; the recipients of later blocks are
 * not looked at. A tax office is translated into its state code by the host's data, any other
 * recipient text is taken over as it is.
 */
#include "comp/veskqov2/steps/enrichment/AnreichernEmpfaenger.h"

#include <string>

#include "comp/veskqov2/data/Empfaenger.h"
#include "comp/veskqov2/data/RequestBlocks.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/ExpectDefdaten.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

int AnreichernEmpfaenger::run(iface::IDataProcessingRequest& request, const StepContext& context,
                              iface::IResultCollector& /*results*/) {
    const QOVNutzdatenListe* blocks = findBlocks(request);
    if (blocks == nullptr || blocks->empty()) {
        logError("Es liegen keine Nutzdaten vor");
        // A missing list and an empty one share the log message but differ in the code.
        return blocks == nullptr ? util::VESK_GLOBAL_ILLEGAL_STATE : util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    const Empfaenger empfaenger(blocks->at(0));
    std::string land(empfaenger.text);
    if (empfaenger.isFinanzamt()) {
        if (!expectDefdaten(context.defdaten)) {
            return util::VESK_GLOBAL_INTERNER_FEHLER;
        }
        // When no state can be derived from the tax office, the host is asked for the number 0.
        land = context.defdaten->getLaenderkuerzel(empfaenger.getBundesland().value_or(0));
    }
    // Written only after all checks, so a failure leaves the host's values untouched. The id is
    // "L" even if the block said "F", since the text is now a state code.
    iface::IVerarbeitung& verarbeitung = request.getProcessingParameters().getVerarbeitung();
    verarbeitung.setEmpfaenger(land);
    verarbeitung.setEmpfaengerId(std::string(Empfaenger::kLand));
    return util::VESK_OK;
}

}  // namespace vesk::qov2
