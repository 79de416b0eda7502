/*
 * Implements the building blocks from which the rules put together their conditions. Each function
 * resolves names and constants at once and returns a callable that holds them; values are read
 * only when it is called with a controller and a state. The presence tests go through
 * `presenceTest`, the numeric comparisons through `numbersAre`.
 */
#include "rules/ustva2024/checks/Condition.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vesk_ustva_2024 {
namespace {

/// Every list in braces copies its conditions. What they hold is shared, or nested ones would be copied at each level.
template <typename T>
std::shared_ptr<const T> share(T value) {
    return std::make_shared<const T>(std::move(value));
}

// `Predicate` is the member function of `RuntimeController` that answers the question. Being a
// template argument, it is fixed at compile time, and the callable stores only the references.
template <auto Predicate>
Condition presenceTest(const Names& names) {
    return [references = share(referencesTo(names))](const RuntimeController& controller, const IterationState& state) {
        return holds((controller.*Predicate)(state, *references));
    };
}

}  // namespace

// An empty list gives a condition that always holds.
Condition allOf(std::vector<Condition> conditions) {
    return [parts = share(std::move(conditions))](const RuntimeController& controller, const IterationState& state) {
        return std::ranges::all_of(*parts, [&](const Condition& part) { return part(controller, state); });
    };
}

// An empty list gives a condition that never holds, the opposite of `allOf`.
Condition anyOf(std::vector<Condition> conditions) {
    return [parts = share(std::move(conditions))](const RuntimeController& controller, const IterationState& state) {
        return std::ranges::any_of(*parts, [&](const Condition& part) { return part(controller, state); });
    };
}

Condition allPresent(const Names& fields) {
    return presenceTest<&RuntimeController::allPresent>(fields);
}

Condition anyPresent(const Names& fields) {
    return presenceTest<&RuntimeController::anyPresent>(fields);
}

Condition allEmpty(const Names& fields) {
    return presenceTest<&RuntimeController::allEmpty>(fields);
}

Condition anyEmpty(const Names& fields) {
    return presenceTest<&RuntimeController::anyEmpty>(fields);
}

Condition partiallyPresent(const Names& fields) {
    return presenceTest<&RuntimeController::partiallyPresent>(fields);
}

Condition groupPresent(std::string_view group) {
    return presenceTest<&RuntimeController::allContextsPresent>({group});
}

Condition anyGroupPresent(const Names& groups) {
    return presenceTest<&RuntimeController::anyContextPresent>(groups);
}

// The group test is needed because the fields of an absent group are empty too. Without it, a
// return that leaves the group out would be asked for the field.
Condition missingIn(std::string_view group, std::string_view field) {
    return allOf({allEmpty({field}), groupPresent(group)});
}

// Since a missing amount counts as 0, comparisons that 0 satisfies also hold for an empty field.
// Callers that mean a given amount have to add `allPresent`.
Condition amountIs(std::string_view field, ComparisonOperator op, std::string_view constant) {
    return [amount = referenceTo(field), op, number = QOVRationalNumber(constant)](const RuntimeController& controller,
                                                                                   const IterationState& state) {
        return numbersAre(controller.getNumber(state, amount), op, number);
    };
}

// The order of the operands changes here: the operator goes first in `compareNumbers`, but `a`
// stays on the left.
bool numbersAre(const QOVRationalNumber& a, ComparisonOperator op, const QOVRationalNumber& b) {
    return holds(RuntimeController::compareNumbers(op, a, b));
}

}  // namespace vesk_ustva_2024
