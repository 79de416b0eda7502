#pragma once

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Stops a request in which a ticket occurs twice or, with several blocks, cannot be part of a file name.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    int run(iface::IDataProcessingRequest& request, const StepContext& context,
            iface::IResultCollector& results) override;
};

}  // namespace vesk::qov2
