/*
 * Turns a written rule into one that is ready to run, and runs it. Everything that depends on the
 * rule alone, such as its path and iteration state, is worked out in the constructor, so that a
 * run only evaluates the condition and reports.
 */
#include "rules/ustva2024/checks/Rule.h"

#include <stdexcept>
#include <utility>

#include "runtime/validation/MainValidatorController.h"

namespace vesk_ustva_2024 {

Rule::Rule(RuleDefinition definition)
    : name_("pzq_" + definition.name + std::string(definition.nameSuffix)),
      path_(std::string(definition.group) + "/" + definition.name),
      kind_(definition.kind),
      id_(definition.id),
      field_(definition.field),
      state_(stateOf(definition.field)),
      firesWhen_(std::move(definition.firesWhen)),
      message_(std::move(definition.message)) {}

void Rule::run(tolvarrules_54_0::MainValidatorController& controller) const {
    // Comes before the condition, so that whatever is reported below belongs to this rule.
    controller.beginKeptRule(path_, kind_, /*externeUsb=*/false);
    try {
        if (firesWhen_(controller, state_)) {
            controller.reportError(field_, state_, id_, message_);
        }
    } catch (const std::runtime_error& error) {
        controller.reportEvaluationError(field_, state_, id_, error);
    }
}

std::string askFor(std::string_view field) {
    return "Bitte machen Sie Angaben im Feld '" + placeholder(field) + "'.";
}

}  // namespace vesk_ustva_2024
