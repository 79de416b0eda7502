#pragma once

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Answers `resultCode` when the recipients of two blocks lie in different states. A tax office that does not begin
/// with a number is only logged; refusing it is left to `CheckEmpfaenger`.
class CompareBundesland final : public INutzdatenComparison {
public:
    explicit CompareBundesland(int resultCode) : resultCode_(resultCode) {}

    int compare(const StepContext& context, const QOVDaten& first, const QOVDaten& other) const override;

private:
    int resultCode_;
};

}  // namespace vesk::qov2
