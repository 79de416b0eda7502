#include "rules/ustva2024/R_vesk_ustva_2024.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "rules/ustva2024/checks/Rule.h"
#include "rules/ustva2024/checks/RuleOrder.h"
#include "rules/ustva2024/checks/Topics.h"
#include "runtime/store/IndexVector.h"
#include "runtime/store/ValidierungsParameter.h"
#include "runtime/validation/MainValidatorController.h"

namespace vesk_ustva_2024 {
namespace {

using tolvarrules_54_0::kAnyIndex;
using tolvarrules_54_0::MainValidatorController;
using tolvarrules_54_0::Regelart;

constexpr std::string_view kRootGroup = "Anmeldungssteuern";
constexpr std::int32_t kRootLevel = 0;
/// The instance number under which the global rules are timed.
constexpr std::int32_t kNoInstance = 0;
/// A payload has one root; the formal check reports any further one.
constexpr std::int32_t kRootInstance = 1;

std::vector<Rule> buildAllRules() {
    std::vector<Rule> rules;
    for (const auto addTopic : {addGlobalRules, addAddressRules, addReturnKindRules, addPeriodRules, addPaymentRules,
                                addBaseAndTaxRules, addInputTaxRules, addZeroValueRules}) {
        addTopic(rules);
    }
    return rules;
}

/// Moves the named rules out of `pool`, in the order of the names.
std::vector<Rule> take(std::vector<Rule>& pool, std::span<const std::string_view> names) {
    std::vector<Rule> rules;
    rules.reserve(names.size());
    for (const std::string_view name : names) {
        const auto rule = std::ranges::find(pool, name, &Rule::getName);
        if (rule == pool.end()) {
            throw std::logic_error("Die Regel " + std::string(name) + " ist nicht definiert.");
        }
        std::swap(*rule, pool.back());
        rules.push_back(std::move(pool.back()));
        pool.pop_back();
    }
    return rules;
}

void run(MainValidatorController& controller, std::span<const Rule> rules, std::int32_t instance) {
    // Timing asks the trace switch twice for every rule, through the logger's interface, even while it is off; over
    // the rules of every block that costs more than a loop of its own. The switch stays as it is during a check.
    if (!controller.getLogger().isTraceEnabled()) {
        for (const Rule& rule : rules) {
            rule.run(controller);
        }
        return;
    }
    for (const Rule& rule : rules) {
        const auto start = controller.startRuleTimer();
        rule.run(controller);
        controller.logRuleDuration(rule.getName(), instance, start);
    }
}

bool hasRoot(const RuntimeController& controller) {
    return holds(controller.contextExists(kRootGroup, kAnyIndex, kAnyIndex)) &&
           controller.getInstanceCount(kRootLevel) >= kRootInstance &&
           holds(controller.contextExists(kRootGroup, kRootInstance, kAnyIndex));
}

void runForRoot(MainValidatorController& controller, std::initializer_list<std::span<const Rule>> groups) {
    if (!hasRoot(controller)) {
        return;
    }
    for (const std::span<const Rule> rules : groups) {
        run(controller, rules, kRootInstance);
    }
}

}  // namespace

R_vesk_ustva_2024::R_vesk_ustva_2024() {
    std::vector<Rule> pool = buildAllRules();
    globalErrorRules_ = take(pool, kGlobalErrorRuleOrder);
    errorRules_ = take(pool, kErrorRuleOrder);
    hintRules_ = take(pool, kHintRuleOrder);
    // A rule that is forgotten in the order would let wrong returns pass in silence.
    if (!pool.empty()) {
        throw std::logic_error("Die Regel " + pool.front().getName() + " fehlt in der Reihenfolge.");
    }
}

R_vesk_ustva_2024::~R_vesk_ustva_2024() = default;

void R_vesk_ustva_2024::check(MainValidatorController& controller,
                              const tolvarrules_54_0::ValidierungsParameter& parameter) const {
    const Regelart regelart = parameter.getRegelart();
    switch (regelart) {
    case Regelart::Errors:
        run(controller, globalErrorRules_, kNoInstance);
        runForRoot(controller, {errorRules_});
        return;
    case Regelart::Hints:
        runForRoot(controller, {hintRules_});
        return;
    case Regelart::None:
        return;
    case Regelart::All:
        run(controller, globalErrorRules_, kNoInstance);
        runForRoot(controller, {errorRules_, hintRules_});
        return;
    }
    throw std::runtime_error("Regelart " + std::to_string(static_cast<std::int32_t>(regelart)) +
                             " wird nicht unterstuetzt.");
}

}  // namespace vesk_ustva_2024
