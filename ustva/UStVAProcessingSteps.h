#pragma once

#include <string>

#include "comp/veskqov2/data/DataProcessingInfo.h"
#include "comp/veskqov2/steps/Composite.h"
#include "runtime/validation/ITRValidator.h"

namespace vesk::ustva {

/// All that is done to one request: the checks of the request as a whole, then the checks and enrichments of each
/// block, last the enrichment of the recipient. Built for one `process` call and run on its thread.
class UStVAProcessingSteps final : public qov2::IProcessingStep {
public:
    /// `validator` and `info` must outlive the steps; `name` stands in their log lines. Throws when the model names
    /// no year or the property "allowMultipleData" is no number.
    UStVAProcessingSteps(const rt::ITRValidator& validator, const std::string& name,
                         const qov2::DataProcessingInfo& info);

    int run(iface::IDataProcessingRequest& request, const qov2::StepContext& context,
            iface::IResultCollector& results) override;

private:
    qov2::ProcessingSteps steps_;
};

}  // namespace vesk::ustva
