#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comp/veskqov2/adapters/QovErgebnisAdapter.h"
#include "comp/veskqov2/steps/IProcessingStep.h"
#include "runtime/store/IApplikationsBed.h"

namespace vesk::qov2 {

/// A condition that a rule asks for because the payload alone cannot decide it.
class QovApplikationsbedingung : public rt::IApplikationsBed {
public:
    /// Lends the condition the objects of the check that is about to run.
    void init(const iface::IProcessingParameters& parameters, const QOVDaten& block, const StepContext& context,
              QovErgebnisAdapter& ergebnis);

protected:
    // Null before the first `init`, and valid only during the check that follows it.
    const iface::IProcessingParameters* getParameters() const { return parameters_; }
    const QOVDaten* getBlock() const { return block_; }
    const StepContext* getContext() const { return context_; }
    QovErgebnisAdapter* getErgebnis() const { return ergebnis_; }

private:
    const iface::IProcessingParameters* parameters_ = nullptr;
    const QOVDaten* block_ = nullptr;
    const StepContext* context_ = nullptr;
    QovErgebnisAdapter* ergebnis_ = nullptr;
};

/// Owns the conditions of one validation step. Used by one thread at a time.
class QovApplikationsbedingungen {
public:
    /// Of two conditions with one name the later answers.
    void add(const std::string& name, std::unique_ptr<QovApplikationsbedingung> bedingung);
    /// Calls `init` of every condition ever added, in the order of `add`.
    void init(const iface::IProcessingParameters& parameters, const QOVDaten& block, const StepContext& context,
              QovErgebnisAdapter& ergebnis);

    const rt::Applikationsbedingungen& getBedingungen() const { return byName_; }

private:
    rt::Applikationsbedingungen byName_;
    std::vector<std::unique_ptr<QovApplikationsbedingung>> owned_;
};

}  // namespace vesk::qov2
