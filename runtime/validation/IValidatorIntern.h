#pragma once

#include "runtime/store/ValidierungsParameter.h"

namespace tolvarrules_54_0 {

class MainValidatorController;

/// The rule set of a data kind. It keeps no state of a run, so several runs may use it at once.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Called once per run, before `check`.
    virtual void prepare(MainValidatorController& controller) const = 0;
    /// Runs the rules that the parameter's `Regelart` selects. Throws `std::runtime_error` for an unknown one.
    virtual void check(MainValidatorController& controller, const ValidierungsParameter& parameter) const = 0;
};

}  // namespace tolvarrules_54_0
