#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/veskqov2/steps/IProcessingStep.h"

namespace vesk::qov2 {

/// Reports an error unless one of the block's texts, trimmed, is among the allowed values.
class CheckContent final : public INutzdatenProcessingStep {
public:
    /// `name` stands for the text in the log. Each ',', ':' and ';' in `allowed` separates two values, which may be
    /// empty. `number` and `message` are those of the error.
    CheckContent(std::string name, QOVDaten::TextGetter getter, std::string_view allowed, int number,
                 std::string message);

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    std::string name_;
    QOVDaten::TextGetter getter_;
    std::vector<std::string> allowed_;
    int number_;
    std::string message_;
};

}  // namespace vesk::qov2
