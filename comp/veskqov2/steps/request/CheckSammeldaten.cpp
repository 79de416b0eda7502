#include "comp/veskqov2/steps/request/CheckSammeldaten.h"

#include "comp/veskqov2/data/RequestBlocks.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/StepResults.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

int CheckSammeldaten::run(iface::IDataProcessingRequest& request, const StepContext& context,
                          iface::IResultCollector& /*results*/) {
    const QOVNutzdatenListe* blocks = expectBlocks(request);
    if (blocks == nullptr) {
        return util::VESK_GLOBAL_ILLEGAL_STATE;
    }
    if (blocks->empty()) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    logDebug("Beginne Sammeldaten-Checks");
    const int result = runUntilStopped(1, blocks->size(), [&](std::size_t position) {
        return comparisons_->compare(context, blocks->at(0), blocks->at(position));
    });
    logDebug("Beende Sammeldaten-Checks, Rueckgabe: ", util::getResultCodeName(result));
    return result;
}

int CheckSammeldaten::countSteps(std::string_view typeName) const {
    return comparisons_->countSteps(typeName) + IProcessingStep::countSteps(typeName);
}

}  // namespace vesk::qov2
