#pragma once

#include <vector>

#include "runtime/validation/IValidatorIntern.h"

namespace vesk_ustva_2024 {

class Rule;

/// The plausibility rules of the 2024 return. It never changes, so any number of check runs may use it at once.
class R_vesk_ustva_2024 final : public tolvarrules_54_0::IValidatorIntern {
public:
    /// Builds every rule over the fields of `Meta_vesk_ustva_2024`.
    R_vesk_ustva_2024();
    ~R_vesk_ustva_2024() override;

    void prepare(tolvarrules_54_0::MainValidatorController& /*controller*/) const override {}

    /// Runs the rules of the parameter's `Regelart`, errors before hints. Throws `std::runtime_error` for an unknown
    /// `Regelart`.
    void check(tolvarrules_54_0::MainValidatorController& controller,
               const tolvarrules_54_0::ValidierungsParameter& parameter) const override;

private:
    std::vector<Rule> globalErrorRules_;
    std::vector<Rule> errorRules_;
    std::vector<Rule> hintRules_;
};

}  // namespace vesk_ustva_2024
