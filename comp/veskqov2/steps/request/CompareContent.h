#pragma once

#include <string>
#include <utility>

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Answers `resultCode` when two blocks differ, byte for byte, in one of their texts.
class CompareContent final : public INutzdatenComparison {
public:
    /// `name` stands for the text in the log.
    CompareContent(std::string name, QOVDaten::TextGetter getter, int resultCode)
        : name_(std::move(name)), getter_(getter), resultCode_(resultCode) {}

    int compare(const StepContext& context, const QOVDaten& first, const QOVDaten& other) const override;

private:
    std::string name_;
    QOVDaten::TextGetter getter_;
    int resultCode_;
};

}  // namespace vesk::qov2
