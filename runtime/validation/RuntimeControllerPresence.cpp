/*
 * Judges whether the instances of field references are present or empty, and counts the present
 * ones. Queries over references become a search by findInstance, which stops at the first hit, so
 * a claim about all instances looks for a counterexample. The Walk argument decides whether the
 * range is first cut down to the data. A filter, or a claim that rests on an absence, turns a
 * satisfied answer into an uncertain one.
 */
#include <algorithm>
#include <array>

#include "runtime/validation/InstanceWalk.h"
#include "runtime/validation/RuntimeController.h"

namespace tolvarrules_54_0 {
namespace {

/// Whether a filter chooses among the instances that a predicate sees of this reference.
bool isFilteredRange(const FieldReference& reference) {
    return reference.isRepeatable() && reference.getFilter() != nullptr;
}

/// For a condition that rests on an absence, which complete data could always reverse.
ValidType uncertainIf(bool condition) {
    return satisfiedIf(condition, true);
}

}  // namespace

// An instance can also be Unusable, which is neither present nor empty. So !isPresent and isEmpty
// are different tests and must not be swapped.
bool RuntimeController::isPresent(const RtInternalIdentifier& identifier) const {
    return instanceState(identifier, false) == InstanceState::Present;
}

bool RuntimeController::isEmpty(const RtInternalIdentifier& identifier) const {
    return instanceState(identifier, true) == InstanceState::Absent;
}

// The walk limits the caller's own range object and attaches the registry to it, so the range is
// changed afterwards.
bool RuntimeController::anyInstancePresent(FieldInstanceRange& range) const {
    return findInstance(range, Walk::LimitedAndPruned, [this](const auto& instance) { return isPresent(instance); });
}

bool RuntimeController::anyInstanceNotEmpty(FieldInstanceRange& range) const {
    return findInstance(range, Walk::Limited, [this](const auto& instance) { return !isEmpty(instance); });
}

// Walks the full declared range, because a declared instance without data is itself the
// counterexample. Without references the answer is satisfied.
ValidType RuntimeController::allPresent(const IterationState& state, FieldReferences references) const {
    const auto notPresent = [this](const auto& instance) { return !isPresent(instance); };
    const bool complete = std::ranges::none_of(references, [&](const FieldReference& reference) {
        return findInstance(state, reference, Walk::AsDeclared, notPresent);
    });
    return satisfiedIf(complete, std::ranges::any_of(references, isFilteredRange));
}

// The first reference with a present instance ends the search, and its filter alone decides how
// certain the answer is.
ValidType RuntimeController::anyPresent(const IterationState& state, FieldReferences references) const {
    const auto present = [this](const auto& instance) { return isPresent(instance); };
    for (const FieldReference& reference : references) {
        if (findInstance(state, reference, Walk::LimitedAndPruned, present)) {
            return isFilteredRange(reference) ? ValidType::SatisfiedUncertain : ValidType::Satisfied;
        }
    }
    return ValidType::NotSatisfied;
}

// An unusable instance counts as not empty here and so defeats the claim.
ValidType RuntimeController::allEmpty(const IterationState& state, FieldReferences references) const {
    const auto notEmpty = [this](const auto& instance) { return !isEmpty(instance); };
    return uncertainIf(std::ranges::none_of(references, [&](const FieldReference& reference) {
        return findInstance(state, reference, Walk::Limited, notEmpty);
    }));
}

// Needs the declared range: limiting it to the data would drop the very instances that are empty.
ValidType RuntimeController::anyEmpty(const IterationState& state, FieldReferences references) const {
    const auto empty = [this](const auto& instance) { return isEmpty(instance); };
    return uncertainIf(std::ranges::any_of(references, [&](const FieldReference& reference) {
        return findInstance(state, reference, Walk::AsDeclared, empty);
    }));
}

ValidType RuntimeController::partiallyPresent(const IterationState& state, FieldReferences references) const {
    return uncertainIf(holds(anyPresent(state, references)) && holds(anyEmpty(state, references)));
}

QOVRationalNumber RuntimeController::countPresent(const IterationState& state, FieldReferences references) const {
    std::int64_t total = 0;
    bool filtered = false;
    // Judged for each reference alone: the sum of their sizes may not fit an integer.
    bool roomForMore = false;
    for (const FieldReference& reference : references) {
        std::int64_t count = 0;
        // Returning true ends the walk, which happens for an instance that is neither present nor
        // empty; the whole count is then invalid.
        const auto countOrStop = [&](const RtInternalIdentifier& instance) {
            const bool present = isPresent(instance);
            count += present ? 1 : 0;
            return !present && !isEmpty(instance);
        };
        std::int64_t declared = 1;
        bool unusable = false;
        if (const auto* fixed = reference.getFixedIdentifier(); fixed != nullptr && reference.getFilter() == nullptr) {
            unusable = countOrStop(*fixed);
        } else {
            FieldInstanceRange range(reference, state);
            // Read before the walk below limits the range. With 5 declared and 3 present
            // instances, 3 < 5 makes the result 3, possibly larger.
            declared = range.getCombinationCount();
            unusable = findInstance(range, Walk::LimitedAndPruned, countOrStop);
        }
        if (unusable) {
            return QOVRationalNumber::invalid();
        }
        total += count;
        // A filter matters only if it let something through: a count of 0 cannot become smaller.
        filtered = filtered || (count > 0 && reference.getFilter() != nullptr);
        roomForMore = roomForMore || count < declared;
    }
    return QOVRationalNumber(total, {.possiblyLarger = filtered || roomForMore, .possiblySmaller = filtered});
}

// Holds when the current row has a present field while the row before it is empty in all the
// references. Row 1 has no predecessor and is ruled out first.
ValidType RuntimeController::zeilenNichtAufsteigend(const IterationState& state, FieldReferences references) const {
    if (logger_.isDebugEnabled()) {
        logger_.debug("zeilenNichtAufsteigend");
    }
    const std::int32_t row = state.getIndex(2);
    if (row == 1 || !holds(anyPresent(state, references))) {
        return ValidType::NotSatisfied;
    }
    // In row 4 these are the two outer indices unchanged, followed by 3.
    const std::array previous{state.getIndex(0), state.getIndex(1), row - 1};
    return uncertainIf(previousRowEmpty(previous, references));
}

bool RuntimeController::previousRowEmpty(std::span<const std::int32_t> indices, FieldReferences references) const {
    const IterationState row(Indices(indices.begin(), indices.end()));
    return std::ranges::all_of(references, [&](const FieldReference& reference) {
        return isEmpty(FieldInstanceRange(reference, row).firstIdentifier());
    });
}

}  // namespace tolvarrules_54_0
