#pragma once

#include <cstdint>

namespace tolvarrules_54_0 {

/// The three-valued result of a presence predicate or a comparison.
enum class ValidType : std::int32_t {
    /// The condition holds for certain.
    Certain = 0,
    /// The condition holds, but a missing or unknown value could reverse it.
    Uncertain = 1,
    /// The condition does not hold, or cannot be evaluated.
    No = 2,
};

/// Whether a rule goes on after this result.
constexpr bool holds(ValidType result) {
    return result != ValidType::No;
}

}  // namespace tolvarrules_54_0
