#pragma once

#include "comp/veskqov2/steps/IProcessingStep.h"
#include "runtime/interfaces/meta/IMetaEntity.h"
#include "runtime/values/StringMap.h"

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

    struct Judged;
    using Verdicts = rt::StringMap<Judged>;
    struct Judged {
        Verdict verdict;
        /// The name judged after this one the last time; blocks mostly list their fields in the same order, and the
        /// name is then compared instead of being hashed again.
        Verdicts::value_type* successor = nullptr;
    };

    /// What the model says of a field name; asked once per name, as the model never changes.
    Verdict judge(const std::string& name);
    Verdicts::value_type& findOrJudge(const std::string& name);

    const rt::IMetaDatenartVZApp& model_;
    /// Its entries stay where they are while names are added.
    Verdicts verdicts_;
    /// The name judged last; null before the first.
    Verdicts::value_type* previous_ = nullptr;
};

}  // namespace vesk::qov2
