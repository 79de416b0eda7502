#pragma once

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Stops the request with VESK_IO_PARSE_FEHLER when a "Zusatz/Info" text of the block's header begins with "#!".
class CheckNdhZusatzInfo final : public INutzdatenProcessingStep {
public:
    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;
};

}  // namespace vesk::qov2
