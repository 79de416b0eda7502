#include "comp/veskqov2/steps/validation/QovApplikationsbedingungen.h"

#include <utility>

namespace vesk::qov2 {

void QovApplikationsbedingung::init(const iface::IProcessingParameters& parameters, const QOVDaten& block,
                                    const StepContext& context, QovErgebnisAdapter& ergebnis) {
    parameters_ = &parameters;
    block_ = &block;
    context_ = &context;
    ergebnis_ = &ergebnis;
}

void QovApplikationsbedingungen::add(const std::string& name, std::unique_ptr<QovApplikationsbedingung> bedingung) {
    owned_.push_back(std::move(bedingung));
    byName_.insert_or_assign(name, owned_.back().get());
}

void QovApplikationsbedingungen::init(const iface::IProcessingParameters& parameters, const QOVDaten& block,
                                      const StepContext& context, QovErgebnisAdapter& ergebnis) {
    for (const auto& bedingung : owned_) {
        bedingung->init(parameters, block, context, ergebnis);
    }
}

}  // namespace vesk::qov2
