#pragma once

#include <memory>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/IErgebnis.h"
#include "runtime/interfaces/data/ILogger.h"
#include "runtime/interfaces/meta/IMetaEntity.h"
#include "runtime/store/IApplikationsBed.h"
#include "runtime/validation/IValidatorIntern.h"

namespace tolvarrules_54_0 {

class IMetaDataValidierung;

/// What the validators of all data kinds have in common: a model and a rule set, ready to check blocks. For a model
/// whose annotation says that it uses code names, callers still deal in external names only.
///
/// Any number of threads may use one at once.
class DatenartValidator {
public:
    /// `model` and its view `metaDaten` must outlive the validator.
    DatenartValidator(const IMetaDatenartVZApp& model, const IMetaDataValidierung& metaDaten,
                      std::unique_ptr<const IValidatorIntern> regelwerk);

    /// One check run; exceptions pass through. The rules of a model with code names are given no `bedingungen`.
    void check(const IDaten& daten, const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis,
               const ValidierungsParameter& parameter, ILogger& logger) const;

    /// The model as callers see it. An adapter lives only as long as the validator.
    const IMetaDatenartVZApp& getMetaDatenartVZApp() const { return adapter_ ? *adapter_ : model_; }

private:
    const IMetaDatenartVZApp& model_;
    const IMetaDataValidierung& metaDaten_;
    std::unique_ptr<const IValidatorIntern> regelwerk_;
    /// Null unless the model uses code names.
    std::unique_ptr<const IMetaDatenartVZApp> adapter_;
};

}  // namespace tolvarrules_54_0
