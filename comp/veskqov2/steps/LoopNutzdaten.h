#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Runs a step for each block of the request in turn, up to the first stopping code, and reports the progress to the
/// host. Answers VESK_GLOBAL_ILLEGAL_STATE for a request that has not been read.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}

    int run(iface::IDataProcessingRequest& request, const StepContext& context,
            iface::IResultCollector& results) override;
    int countSteps(std::string_view typeName) const override;

private:
    std::unique_ptr<INutzdatenProcessingStep> step_;
};

}  // namespace vesk::qov2
