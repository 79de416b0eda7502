#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "comp/veskqov2/steps/Composite.h"
#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Compares the first block of the request with every other one, up to the first stopping code.
class CheckSammeldaten final : public IProcessingStep {
public:
    explicit CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons)
        : comparisons_(std::move(comparisons)) {}

    int run(iface::IDataProcessingRequest& request, const StepContext& context,
            iface::IResultCollector& results) override;
    int countSteps(std::string_view typeName) const override;

private:
    std::unique_ptr<NutzdatenComparisons> comparisons_;
};

}  // namespace vesk::qov2
