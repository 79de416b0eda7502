#pragma once

#include <string>
#include <utility>

#include "comp/veskqov2/steps/IProcessingStep.h"
#include "runtime/interfaces/meta/IMetaEntity.h"

namespace vesk::qov2 {

/// Stops the request when the block carries receipt references that are not permitted or not well formed. It reports
/// through the log and its code only. A block without any passes whatever the settings.
class CheckMunoDaten final : public INutzdatenProcessingStep {
public:
    /// `model` must outlive the step. With `restricted`, references are allowed only for the `testmerker`, which are
    /// separated by '|'; an empty list stands for every test marker.
    CheckMunoDaten(const rt::IMetaDatenartVZApp& model, bool allowed, bool restricted, std::string testmerker)
        : model_(model), allowed_(allowed), restricted_(restricted), testmerker_(std::move(testmerker)) {}

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    int checkPermission(const iface::ITransferDaten& transferDaten) const;

    const rt::IMetaDatenartVZApp& model_;
    bool allowed_;
    bool restricted_;
    std::string testmerker_;
};

}  // namespace vesk::qov2
