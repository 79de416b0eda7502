#pragma once

#include <memory>
#include <string>

#include "comp/veskqov2/steps/IProcessingStep.h"
#include "comp/veskqov2/steps/NameVerdicts.h"
#include "comp/veskqov2/steps/validation/QovApplikationsbedingungen.h"
#include "runtime/validation/ITRValidator.h"

namespace vesk::qov2 {

/// Runs the formal check and the rules of a data kind over a block and reports the findings to the host.
///
/// The rules' "today" is the German date, or in a test case the host setting `kSettingTestDatum`. The step stops the
/// processing with
/// - VESK_GLOBAL_ECHTFALL_NICHT_ERLAUBT when that setting meets a real return,
/// - VESK_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG when it is no date and time,
/// - VESK_GLOBAL_INTERNER_FEHLER when the host's tax-number data are missing or the check cannot be completed.
class QovValidator final : public INutzdatenProcessingStep {
public:
    /// `validator` must outlive the step. With `leereKontextePruefen`, a group element without content is an error.
    QovValidator(const rt::ITRValidator& validator, bool leereKontextePruefen);

    /// Offers the rules a further condition; the release-date condition is there from the start.
    void addApplikationsbedingung(const std::string& name, std::unique_ptr<QovApplikationsbedingung> bedingung);

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    /// False, with the reason logged, when the check broke off.
    bool checkAll(const QOVDaten& block, QovErgebnisAdapter& ergebnis, const rt::ValidierungsParameter& parameter,
                  rt::ILogger& logger) const;

    QovApplikationsbedingungen bedingungen_;
    const rt::ITRValidator& validator_;
    bool leereKontextePruefen_;
    /// Whether the model names a group by the name of a value.
    NameVerdicts<bool> kontexte_;
};

}  // namespace vesk::qov2
