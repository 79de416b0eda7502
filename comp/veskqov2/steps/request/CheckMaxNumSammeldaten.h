#pragma once

#include <cstddef>

#include "comp/veskqov2/data/DataProcessingInfo.h"
#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Stops a request that has no block, or more blocks than the data kind allows.
class CheckMaxNumSammeldaten final : public IProcessingStep {
public:
    /// Throws what `getAllowMultipleData` throws.
    explicit CheckMaxNumSammeldaten(const DataProcessingInfo& info) : maxBlocks_(info.getAllowMultipleData()) {}

    int run(iface::IDataProcessingRequest& request, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    std::size_t maxBlocks_;
};

}  // namespace vesk::qov2
