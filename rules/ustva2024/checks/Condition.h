#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "rules/ustva2024/checks/References.h"
#include "runtime/validation/RuntimeController.h"

namespace vesk_ustva_2024 {

using tolvarrules_54_0::ComparisonOperator;
using tolvarrules_54_0::QOVRationalNumber;
using tolvarrules_54_0::RuntimeController;

/// When a rule fires. A condition owns its references and constants and never changes them, so any thread may ask it.
/// A value that the formal check rejected is neither given nor missing, and no comparison with it holds.
using Condition = std::function<bool(const RuntimeController&, const IterationState&)>;

/// Both ask from left to right and stop as soon as the answer is known.
Condition allOf(std::vector<Condition> conditions);
Condition anyOf(std::vector<Condition> conditions);

Condition allPresent(const Names& fields);
Condition anyPresent(const Names& fields);
Condition allEmpty(const Names& fields);
Condition anyEmpty(const Names& fields);
/// Some are given and some are missing.
Condition partiallyPresent(const Names& fields);

/// A group is present when it holds a value that the formal check accepted.
Condition groupPresent(std::string_view group);
Condition anyGroupPresent(const Names& groups);

/// The group is there, but its field is not.
Condition missingIn(std::string_view group, std::string_view field);

/// Compares an amount, on the left, with a decimal constant. A missing amount counts as 0.
Condition amountIs(std::string_view field, ComparisonOperator op, std::string_view constant);

/// For conditions with code of their own: whether `a op b` holds.
bool numbersAre(const QOVRationalNumber& a, ComparisonOperator op, const QOVRationalNumber& b);

}  // namespace vesk_ustva_2024
