#pragma once

#include <string>
#include <string_view>

#include "rules/ustva2024/checks/Condition.h"
#include "runtime/interfaces/data/IErgebnis.h"

namespace tolvarrules_54_0 {
class MainValidatorController;
}

namespace vesk_ustva_2024 {

using tolvarrules_54_0::ResultKind;

/// A rule as it is written down.
struct RuleDefinition {
    /// Group and name form the rule path, which every finding carries.
    std::string_view group;
    std::string name;
    /// Tells apart, in the order and in the log, rules that have the same name in different groups.
    std::string_view nameSuffix{};
    ResultKind kind = ResultKind::Error;
    /// Reported as it stands: some ids have eight digits, and some belong to several rules.
    std::string_view id;
    /// The field that the finding names, whether it is given or not.
    std::string_view field;
    Condition firesWhen;
    std::string message;
};

/// A plausibility rule, ready to run. It never changes, so any number of check runs may use it at once.
class Rule {
public:
    explicit Rule(RuleDefinition definition);

    /// As in "pzq_Berater_Name".
    const std::string& getName() const { return name_; }

    /// Reports at most one finding. A `std::runtime_error` during the evaluation becomes that finding.
    void run(tolvarrules_54_0::MainValidatorController& controller) const;

private:
    std::string name_;
    std::string path_;
    ResultKind kind_;
    std::string id_;
    std::string field_;
    IterationState state_;
    Condition firesWhen_;
    std::string message_;
};

/// The usual message for a mandatory field that is missing.
std::string askFor(std::string_view field);

}  // namespace vesk_ustva_2024
