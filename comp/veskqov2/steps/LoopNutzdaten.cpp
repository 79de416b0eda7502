/*
 * Turns a step for single blocks into a step for the whole request. The block list is fetched
 * first, then runUntilStopped passes the blocks by position to the inner step and merges their
 * codes into one.
 */
#include "comp/veskqov2/steps/LoopNutzdaten.h"

#include "comp/veskqov2/data/RequestBlocks.h"
#include "comp/veskqov2/logging/ProgressReporter.h"
#include "comp/veskqov2/steps/StepResults.h"

namespace vesk::qov2 {

int LoopNutzdaten::run(iface::IDataProcessingRequest& request, const StepContext& context,
                       iface::IResultCollector& results) {
    QOVNutzdatenListe* blocks = expectBlocks(request);
    if (blocks == nullptr) {
        return util::VESK_GLOBAL_ILLEGAL_STATE;
    }
    const iface::IProcessingParameters& parameters = request.getProcessingParameters();
    ProgressReporter progress(context.hostContext, iface::ProgressPhase::Processing, blocks->size());
    // Errors found in a block do not end the loop: the codes VESK_OK, VESK_GLOBAL_PRUEF_FEHLER,
    // VESK_OK combine to VESK_GLOBAL_PRUEF_FEHLER, with all three blocks visited. An empty list
    // gives VESK_OK.
    const int result = runUntilStopped(0, blocks->size(), [&](std::size_t position) {
        progress.reportBlock(position);
        return step_->run(parameters, blocks->at(position), context, results);
    });
    // Also reached after a stopping code, but not when the inner step throws.
    progress.reportEnd();
    return result;
}

int LoopNutzdaten::countSteps(std::string_view typeName) const {
    return step_->countSteps(typeName) + IProcessingStep::countSteps(typeName);
}

}  // namespace vesk::qov2
