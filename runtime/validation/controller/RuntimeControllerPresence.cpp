/*
 * Answers which of a rule's fields are filled, as a yes or no, a ValidType or a count. Nearly all
 * methods hand a predicate to findInstance(), which stops at the first instance that meets it, so
 * "all" is expressed as "none that is not". Present and empty are not opposites: an unusable
 * instance is neither, and that decides how each method treats it. Filtered references make an
 * outcome uncertain, because the filter chose which instances were looked at.
 */
#include <algorithm>
#include <array>

#include "runtime/validation/RuntimeController.h"
#include "runtime/validation/controller/InstanceWalk.h"

namespace tolvarrules_54_0 {

bool RuntimeController::isPresent(const RtInternalIdentifier& identifier) const {
    return instanceState(identifier, false) == InstanceState::Present;
}

// Not the negation of isPresent(): the two pass different flags to instanceState(), and an
// unusable instance is false for both.
bool RuntimeController::isEmpty(const RtInternalIdentifier& identifier) const {
    return instanceState(identifier, true) == InstanceState::Absent;
}

bool RuntimeController::anyInstancePresent(FieldInstanceRange& range) const {
    return findInstance(range, Walk::LimitedAndPruned, [this](const auto& instance) { return isPresent(instance); });
}

bool RuntimeController::anyInstanceNotEmpty(FieldInstanceRange& range) const {
    // An unusable instance also ends this walk with true, since it is not empty.
    // anyInstancePresent() would pass over it.
    return findInstance(range, Walk::Limited, [this](const auto& instance) { return !isEmpty(instance); });
}

ValidType RuntimeController::allPresent(const IterationState& state, FieldReferences references) const {
    const auto notPresent = [this](const auto& instance) { return !isPresent(instance); };
    const bool complete = std::ranges::none_of(references, [&](const FieldReference& reference) {
        // Walk::AsDeclared, because a single absent instance decides the result and a walk limited
        // to the data could miss it. anyEmpty() walks the same way for the same reason.
        return findInstance(state, reference, Walk::AsDeclared, notPresent);
    });
    // With no references nothing contradicts, so the outcome is satisfied.
    return satisfiedIf(complete, std::ranges::any_of(references, isFilteredRange));
}

ValidType RuntimeController::anyPresent(const IterationState& state, FieldReferences references) const {
    const auto present = [this](const auto& instance) { return isPresent(instance); };
    for (const FieldReference& reference : references) {
        if (findInstance(state, reference, Walk::LimitedAndPruned, present)) {
            // The first hit settles the certainty too. If it lies in a filtered range the result
            // is uncertain, even when a later reference would hit without a filter.
            return isFilteredRange(reference) ? ValidType::SatisfiedUncertain : ValidType::Satisfied;
        }
    }
    return ValidType::NotSatisfied;
}

// Holds when no instance is other than empty. One unusable instance is enough to prevent it, and
// an empty list of references holds.
ValidType RuntimeController::allEmpty(const IterationState& state, FieldReferences references) const {
    const auto notEmpty = [this](const auto& instance) { return !isEmpty(instance); };
    return uncertainIf(std::ranges::none_of(references, [&](const FieldReference& reference) {
        return findInstance(state, reference, Walk::Limited, notEmpty);
    }));
}

ValidType RuntimeController::anyEmpty(const IterationState& state, FieldReferences references) const {
    const auto empty = [this](const auto& instance) { return isEmpty(instance); };
    return uncertainIf(std::ranges::any_of(references, [&](const FieldReference& reference) {
        return findInstance(state, reference, Walk::AsDeclared, empty);
    }));
}

ValidType RuntimeController::partiallyPresent(const IterationState& state, FieldReferences references) const {
    // Needs one present and one empty instance. Of three fields, one filled and two empty holds;
    // three filled fails in anyEmpty(), and three empty fails in anyPresent().
    return uncertainIf(holds(anyPresent(state, references)) && holds(anyEmpty(state, references)));
}

// Weaker than allEmpty(): an instance that is neither present nor empty passes here but fails
// there.
bool RuntimeController::nonePresent(const IterationState& state, FieldReferences references) const {
    const auto present = [this](const auto& instance) { return isPresent(instance); };
    return std::ranges::none_of(references, [&](const FieldReference& reference) {
        return findInstance(state, reference, Walk::Limited, present);
    });
}

ValidType RuntimeController::morePresentThanOne(const IterationState& state, FieldReferences references) const {
    // Shared by all references, so two present instances count whether they belong to one field or
    // to two.
    int count = 0;
    bool filtered = false;
    for (const FieldReference& reference : references) {
        const auto isSecond = [&](const RtInternalIdentifier& instance) {
            if (!isPresent(instance)) {
                return false;
            }
            // Set before the count is tested, so that a filter on either of the two hits makes the
            // result uncertain. A first hit without a filter and a second with one end as
            // uncertain.
            filtered = filtered || hasFilter(reference);
            return ++count > 1;
        };
        if (findInstance(state, reference, Walk::Limited, isSecond)) {
            return satisfiedIf(true, filtered);
        }
    }
    return ValidType::NotSatisfied;
}

ValidType RuntimeController::notExactlyOnePresent(const IterationState& state, FieldReferences references) const {
    // Zero present instances are caught by allEmpty(), two or more by morePresentThanOne().
    // Exactly one passes through both and is not satisfied.
    return holds(allEmpty(state, references)) ? ValidType::SatisfiedUncertain : morePresentThanOne(state, references);
}

ValidType RuntimeController::contextMissing(std::string_view group, std::int32_t index, std::int32_t usb) const {
    return contextMissing(group, index, usb, IterationState(), FieldReference());
}

ValidType RuntimeController::contextMissing(std::string_view group, std::int32_t index, std::int32_t usb,
                                            const IterationState& state, const FieldReference& reference) const {
    if (holds(contextExistsAt(group, index, usb, state, reference))) {
        return ValidType::NotSatisfied;
    }
    const Indices indices{resolveIndex(group, index, state, reference)};
    // A group that does not exist is reported as missing only if its identifier is usable.
    // Otherwise nothing can be said about it and the rule stays silent.
    return uncertainIf(isUsable(RtInternalIdentifier("/" + std::string(group), indices, usb), true));
}

QOVRationalNumber RuntimeController::countPresent(const IterationState& state, FieldReferences references) const {
    std::int64_t total = 0;
    bool filtered = false;
    // Judged for each reference alone: the sum of their sizes may not fit an integer.
    bool roomForMore = false;
    for (const FieldReference& reference : references) {
        std::int64_t count = 0;
        const auto countOrStop = [&](const RtInternalIdentifier& instance) {
            const bool present = isPresent(instance);
            count += present ? 1 : 0;
            // True stops the walk: the instance is neither present nor empty, so no count can be
            // given.
            return !present && !isEmpty(instance);
        };
        std::int64_t declared = 1;
        bool unusable = false;
        // A single unfiltered identifier is judged directly, without building a range, and
        // `declared` keeps its value of 1.
        if (const auto* fixed = reference.getFixedIdentifier(); fixed != nullptr && !hasFilter(reference)) {
            unusable = countOrStop(*fixed);
        } else {
            FieldInstanceRange range(reference, state);
            // Read before the walk, which takes the range by mutable reference in a limiting mode.
            // The comparison below needs the size as declared.
            declared = range.getCombinationCount();
            unusable = findInstance(range, Walk::LimitedAndPruned, countOrStop);
        }
        if (unusable) {
            return QOVRationalNumber::invalid();
        }
        total += count;
        // A filter with no hits adds nothing that could be too much, so it leaves possiblySmaller
        // unset. Two hits of three without a filter give 2, possibly larger.
        filtered = filtered || (count > 0 && hasFilter(reference));
        roomForMore = roomForMore || count < declared;
    }
    return QOVRationalNumber(total, {.possiblyLarger = filtered || roomForMore, .possiblySmaller = filtered});
}

ValidType RuntimeController::zeilenNichtAufsteigend(const IterationState& state, FieldReferences references) const {
    if (logger_.isDebugEnabled()) {
        logger_.debug("zeilenNichtAufsteigend");
    }
    const std::int32_t row = state.getIndex(2);
    // Row 1 has no row before it, and an empty row cannot leave a gap behind it. Past this check,
    // row 3 is compared with row 2 under the same first two indices.
    if (row == 1 || !holds(anyPresent(state, references))) {
        return ValidType::NotSatisfied;
    }
    const std::array previous{state.getIndex(0), state.getIndex(1), row - 1};
    return uncertainIf(previousRowEmpty(previous, references));
}

// Looks at the first identifier of each reference in that row. With no references it is true, but
// zeilenNichtAufsteigend() has returned by then, as anyPresent() finds nothing.
bool RuntimeController::previousRowEmpty(std::span<const std::int32_t> indices, FieldReferences references) const {
    const IterationState row(Indices(indices.begin(), indices.end()));
    return std::ranges::all_of(references, [&](const FieldReference& reference) {
        return isEmpty(FieldInstanceRange(reference, row).firstIdentifier());
    });
}

}  // namespace tolvarrules_54_0
