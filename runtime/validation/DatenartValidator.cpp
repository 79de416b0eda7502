/*
 * Runs a rule set on one block, with a translating layer around data and result when the model
 * uses code names. Each call of check builds its own command and identifier map, so that calls
 * share only members that stay unchanged after construction.
 */
#include "runtime/validation/DatenartValidator.h"

#include <utility>

#include "runtime/meta/ebilanz/CodeName.h"
#include "runtime/meta/ebilanz/EBilanzDaten.h"
#include "runtime/meta/ebilanz/EBilanzErgebnis.h"
#include "runtime/meta/ebilanz/EBilanzMetaDatenartVZApp.h"
#include "runtime/validation/ValidationCommand.h"

namespace tolvarrules_54_0 {

DatenartValidator::DatenartValidator(const IMetaDatenartVZApp& model, const IMetaDataValidierung& metaDaten,
                                     std::unique_ptr<const IValidatorIntern> regelwerk)
    : model_(model), metaDaten_(metaDaten), regelwerk_(std::move(regelwerk)) {
    if (findAnnotation(model, kCodeNamesAnnotation).has_value()) {
        adapter_ = std::make_unique<const EBilanzMetaDatenartVZApp>(model);
    }
}

void DatenartValidator::check(const IDaten& daten, const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis,
                              const ValidierungsParameter& parameter, ILogger& logger) const {
    ValidationCommand command(*regelwerk_, parameter, metaDaten_, logger);
    if (!adapter_) {
        command.execute(daten, bedingungen, ergebnis);
        return;
    }
    // Both wrappers are given this one map, so data and result work with the same identifiers
    // within a run. It is declared first and thus outlives them.
    EBilanzIdentifierMap identifiers;
    EBilanzErgebnis translatedErgebnis(ergebnis, identifiers);
    command.execute(EBilanzDaten(daten, identifiers), {}, translatedErgebnis);
}

}  // namespace tolvarrules_54_0
