#pragma once

#include <cstdint>

namespace tolvarrules_54_0 {

/// The relation that a rule asks of two values.
enum class ComparisonOperator : std::int32_t {
    Greater = 0,
    NotEqual = 1,
    Less = 2,
    Equal = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5,
    DiffersByMoreThan10 = 8,
    DiffersByMoreThan5 = 9,
    DiffersByMoreThan2 = 10,
    DiffersByMoreThan1 = 11,
    /// Only for a text against a pattern.
    NotMatching = 12,
};

}  // namespace tolvarrules_54_0
