#pragma once

#include "comp/veskqov2/steps/IProcessingStep.h"
#include "comp/veskqov2/steps/NameVerdicts.h"
#include "runtime/interfaces/meta/IMetaEntity.h"

namespace vesk::qov2 {

/// Stops the request with VESK_IO_READER_UNERWARTETE_ELEMENTE when the block holds fields that the meta model marks
/// as inserted, which a sender must not supply. Logs each of them. A field that the model does not know passes.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    /// `model` must outlive the step.
    explicit CheckEingefuegtKennzeichen(const rt::IMetaDatenartVZApp& model) : model_(model) {}

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    enum class Verdict { Unbekannt, Eingefuegt, Zulaessig };

    /// What the model says of a field name; asked once per name, as the model never changes.
    Verdict judge(const std::string& name);

    const rt::IMetaDatenartVZApp& model_;
    NameVerdicts<Verdict> verdicts_;
};

}  // namespace vesk::qov2
