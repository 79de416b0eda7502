#pragma once

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Tells the host the recipient of the whole request as a state code, whether the first block names a state or a tax
/// office. Answers a stopping code for a request without blocks.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    int run(iface::IDataProcessingRequest& request, const StepContext& context,
            iface::IResultCollector& results) override;
};

}  // namespace vesk::qov2
