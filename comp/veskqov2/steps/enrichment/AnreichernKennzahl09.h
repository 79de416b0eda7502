#pragma once

#include <utility>

#include "comp/veskqov2/data/QOVIdentifier.h"
#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Unpacks Kennzahl 09, which is either the producer id alone or six parts separated by '*':
///
///     producer id * adviser's name * adviser's description * dialling code * telephone number * client's name
///
/// The adviser and the client go into their own fields where the block has none. Reports error 89 when the producer
/// id is not that of the transfer header.
class AnreichernKennzahl09 final : public INutzdatenProcessingStep {
public:
    /// `feld` is the Kennzahl 09 of one kind of return; a block without it passes.
    explicit AnreichernKennzahl09(QOVIdentifier feld) : feld_(std::move(feld)) {}

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    QOVIdentifier feld_;
};

}  // namespace vesk::qov2
