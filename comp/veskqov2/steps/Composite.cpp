#include "comp/veskqov2/steps/Composite.h"

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {
namespace {

constexpr std::string_view kBegin = "Beginne Verarbeitung von ";
constexpr std::string_view kEnd = "Beende Verarbeitung von ";

}  // namespace

int ProcessingSteps::run(iface::IDataProcessingRequest& request, const StepContext& context,
                         iface::IResultCollector& results) {
    logDebug(kBegin, name_);
    const int result = runChildren([&](IProcessingStep& step) { return step.run(request, context, results); });
    logDebug(kEnd, name_);
    return result;
}

int NutzdatenProcessingSteps::run(const iface::IProcessingParameters& parameters, QOVDaten& block,
                                  const StepContext& context, iface::IResultCollector& results) {
    if (!name_.empty()) {
        logDebug(kBegin, name_);
    }
    const int result =
        runChildren([&](INutzdatenProcessingStep& step) { return step.run(parameters, block, context, results); });
    if (!name_.empty()) {
        logDebug(kEnd, name_);
    }
    return result;
}

int NutzdatenComparisons::compare(const StepContext& context, const QOVDaten& first, const QOVDaten& other) const {
    logDebug("Beginne ", name_);
    const int result =
        runChildren([&](const INutzdatenComparison& comparison) { return comparison.compare(context, first, other); });
    logDebug("Beende ", name_, ", Ergebnis: ", util::getResultCodeName(result));
    return result;
}

}  // namespace vesk::qov2
