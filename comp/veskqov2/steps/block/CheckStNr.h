#pragma once

#include <utility>

#include "comp/veskqov2/data/QOVIdentifier.h"
#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Reports error 80 when the block is addressed to a tax office and the tax number in `feld` belongs to another.
/// A block without a value in that field passes.
class CheckStNr final : public INutzdatenProcessingStep {
public:
    explicit CheckStNr(QOVIdentifier feld) : feld_(std::move(feld)) {}

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    QOVIdentifier feld_;
};

}  // namespace vesk::qov2
