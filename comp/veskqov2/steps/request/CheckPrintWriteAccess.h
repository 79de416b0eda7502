#pragma once

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Stops a request that is going to be printed to files when one of them cannot be written, before any work is spent
/// on it. An existing file stays as it is; a missing one is created and removed again.
///
/// A ticket that may not enter its file name (see `PrintUtils::checkTicketInsertion`) counts as such a file.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    int run(iface::IDataProcessingRequest& request, const StepContext& context,
            iface::IResultCollector& results) override;
};

}  // namespace vesk::qov2
