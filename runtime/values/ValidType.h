#pragma once

#include <cstdint>

namespace tolvarrules_54_0 {

/// The three-valued result of a presence predicate or a comparison.
enum class ValidType : std::int32_t {
    /// The condition holds for certain.
    Satisfied = 0,
    /// The condition holds on the data as delivered, but complete data could reverse it.
    SatisfiedUncertain = 1,
    /// The condition does not hold, or an operand is unusable.
    NotSatisfied = 2,
};

/// Whether a rule goes on after this result; rules treat both satisfied results alike.
constexpr bool holds(ValidType result) {
    return result != ValidType::NotSatisfied;
}

/// The result of a condition that holds or not; `uncertain` matters only when it does.
constexpr ValidType satisfiedIf(bool condition, bool uncertain = false) {
    if (!condition) {
        return ValidType::NotSatisfied;
    }
    return uncertain ? ValidType::SatisfiedUncertain : ValidType::Satisfied;
}

}  // namespace tolvarrules_54_0
