#pragma once

#include "runtime/store/RtValueStore.h"
#include "runtime/store/iteration/FieldInstanceRange.h"
#include "runtime/store/iteration/FieldReference.h"
#include "runtime/validation/RuntimeController.h"

// How the sources of the rule controller get from a reference to its instances.

namespace tolvarrules_54_0 {

inline bool hasFilter(const FieldReference& reference) {
    return reference.getFilter() != nullptr;
}

/// Whether a filter chooses among the instances that a predicate sees of this reference.
inline bool isFilteredRange(const FieldReference& reference) {
    return reference.isRepeatable() && hasFilter(reference);
}

/// For a condition that rests on an absence, which complete data could always reverse.
constexpr ValidType uncertainIf(bool condition) {
    return satisfiedIf(condition, true);
}

/// Calls `use` with the one instance that the reference names, without a copy where the state plays no part.
template <typename Use>
auto withIdentifier(const IterationState& state, const FieldReference& reference, Use use) {
    if (const RtInternalIdentifier* fixed = reference.getFixedIdentifier()) {
        return use(*fixed);
    }
    return use(reference.resolveIdentifier(state));
}

template <typename Test>
bool RuntimeController::findInstance(FieldInstanceRange& range, Walk walk, Test test) const {
    if (walk != Walk::AsDeclared) {
        limitToData(range);
    }
    if (walk == Walk::LimitedAndPruned) {
        range.attachIndexPrefixRegistry(store_);
    }
    for (FieldInstanceIterator instances = range.iterator(); instances.hasNext();) {
        if (test(instances.nextIdentifier())) {
            return true;
        }
    }
    return false;
}

template <typename Test>
bool RuntimeController::findInstance(const IterationState& state, const FieldReference& reference, Walk walk,
                                     Test test) const {
    if (!reference.isRepeatable()) {
        return withIdentifier(state, reference, test);
    }
    return findInstanceInRange(state, reference, walk, test);
}

template <typename Test>
bool RuntimeController::findInstanceInRange(const IterationState& state, const FieldReference& reference, Walk walk,
                                            Test test) const {
    FieldInstanceRange range(reference, state);
    return findInstance(range, walk, test);
}

template <typename Visit>
bool RuntimeController::visitUsable(FieldInstanceRange& range, bool& anyAbsent, Visit visit) const {
    return !findInstance(range, Walk::AsDeclared, [&](const RtInternalIdentifier& instance) {
        const InstanceState found = instanceState(instance, false);
        if (found == InstanceState::Present) {
            visit(instance);
        }
        anyAbsent = anyAbsent || found == InstanceState::Absent;
        return found == InstanceState::Unusable;
    });
}

}  // namespace tolvarrules_54_0
