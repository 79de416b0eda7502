#pragma once

#include <string_view>

#include "comp/veskqov2/data/DataProcessingInfo.h"
#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Stops the request when the block's recipient is not of the kind that the data kind expects:
///
///     'F'  id "F" and a tax office that the host knows
///     'L'  id "L" and a state code that the host knows
///     'C'  id "L" and the recipient "CS"
///     'O'  id "L" and the recipient "OP"
///
/// Every recipient passes with 'X', and with a warning for any other kind.
class CheckEmpfaenger : public INutzdatenProcessingStep {
public:
    explicit CheckEmpfaenger(const DataProcessingInfo& info) : expectedKind_(info.getValidReceiver()) {}

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

    /// The check itself, of texts that are already trimmed. Only the kinds 'F' and 'L' need `defdaten`.
    virtual int checkEmpfaenger(std::string_view empfaenger, std::string_view empfaengerId,
                                const iface::IDefdatenHost* defdaten) const;

private:
    char expectedKind_;
};

}  // namespace vesk::qov2
