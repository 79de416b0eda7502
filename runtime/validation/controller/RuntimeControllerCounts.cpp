/*
 * Counts field instances and reports indices as numbers that carry their own doubt. The counting
 * methods walk the instances of each reference, give up with an invalid number at the first
 * unusable one, and otherwise flag the total. It may be larger when declared places stay unfilled,
 * and may be off in both directions when a filter let matches through. The remaining methods read
 * a single index, count or maximum from an identifier or the store.
 */
#include <algorithm>

#include "runtime/store/RtValueStore.h"
#include "runtime/store/iteration/MultiFieldInstanceIterator.h"
#include "runtime/validation/RuntimeController.h"
#include "runtime/validation/controller/InstanceWalk.h"

namespace tolvarrules_54_0 {

QOVRationalNumber RuntimeController::countPresentCombinations(const IterationState& state,
                                                              const ReferencesByRow& rows) const {
    std::int64_t total = 0;
    // Judged for each entry alone: the sum of their sizes may not fit an integer.
    bool roomForMore = false;
    for (const auto& [primary, references] : rows) {
        MultiFieldInstanceIterator instances(primary, references, state);
        // Taken before the iterator gets the store, as the size to measure the hits against. With
        // 3 hits of 3 in one row and 2 of 4 in the next, the total is 5 and possibly larger.
        const std::int64_t declared = instances.getCombinationCount();
        instances.reset(store_);
        std::int64_t count = 0;
        // An identifier with an empty name marks the end of the combinations.
        for (RtInternalIdentifier instance = instances.next(); !instance.getName().empty();
             instance = instances.next()) {
            if (!isUsable(instance, false)) {
                return QOVRationalNumber::invalid();
            }
            if (store_.hasWert(instance)) {
                ++count;
                instances.advance();
            }
        }
        total += count;
        roomForMore = roomForMore || count < declared;
    }
    return QOVRationalNumber(total, {.possiblyLarger = roomForMore});
}

template <typename Matches>
QOVRationalNumber RuntimeController::countMatching(const IterationState& state, FieldReferences references,
                                                   Matches matches) const {
    std::int64_t count = 0;
    bool roomForMore = false;
    bool filtered = false;
    for (const FieldReference& reference : references) {
        FieldInstanceRange range(reference, state);
        // limitToData() stands first so that short-circuiting cannot skip it: each range has to be
        // limited even when roomForMore is already true.
        roomForMore = limitToData(range) || hasFilter(reference) || roomForMore;
        const auto countIfMatching = [&](const RtInternalIdentifier& instance) {
            if (matches(instance)) {
                ++count;
                // A filter casts doubt downwards once it has let a match through. A filtered
                // reference without matches leaves possiblySmaller as it was.
                filtered = filtered || hasFilter(reference);
            }
        };
        if (!visitUsable(range, roomForMore, countIfMatching)) {
            return QOVRationalNumber::invalid();
        }
    }
    return QOVRationalNumber(count, {.possiblyLarger = roomForMore, .possiblySmaller = filtered});
}

QOVRationalNumber RuntimeController::countEqualText(const IterationState& state, FieldReferences references,
                                                    std::string_view text) const {
    return countMatching(state, references, [&](const auto& instance) { return getValueText(instance) == text; });
}

QOVRationalNumber RuntimeController::countEqualNumber(const IterationState& state, FieldReferences references,
                                                      const QOVRationalNumber& number) const {
    return countMatching(state, references, [&](const auto& instance) { return getNumber(instance) == number; });
}

QOVRationalNumber RuntimeController::lastPresentIndex(const IterationState& state, FieldReferences references) const {
    std::int32_t lastPresent = 0;
    std::int32_t lastPossible = 0;
    for (const FieldReference& reference : references) {
        std::int32_t index = 0;
        const auto noteOrStop = [&](const RtInternalIdentifier& instance) {
            // Noted for absent instances too, so after a full walk it holds the index of the last
            // one visited.
            index = instance.getLastIndex();
            const InstanceState found = instanceState(instance, false);
            if (found == InstanceState::Present) {
                lastPresent = std::max(lastPresent, index);
            }
            // Returning true ends the walk, and an unusable instance thereby makes the whole
            // result invalid.
            return found == InstanceState::Unusable;
        };
        FieldInstanceRange range(reference, state);
        if (findInstance(range, Walk::AsDeclared, noteOrStop)) {
            return QOVRationalNumber::invalid();
        }
        lastPossible = std::max(lastPossible, index);
    }
    // With instances 1 to 5 and the last value at 3, the result is 3 and possibly larger. With no
    // value at all it is 0.
    return QOVRationalNumber(lastPresent, {.possiblyLarger = lastPresent < lastPossible});
}

QOVRationalNumber RuntimeController::getOccurrenceCount(std::string_view group, std::int32_t usb) const {
    // The flag is set whatever the count, so callers have to read the number as a lower bound.
    return QOVRationalNumber(store_.getOccurrenceCount(group, usb), {.possiblyLarger = true});
}

QOVRationalNumber RuntimeController::getUsbCount() const {
    return QOVRationalNumber(store_.getUsbCount(), {.possiblyLarger = true});
}

QOVRationalNumber RuntimeController::getFirstIndex(const IterationState& state, const FieldReference& reference) const {
    const RtInternalIdentifier identifier = makeIdentifier(state, reference);
    // An absent field gives an invalid number, not 0, so that it cannot pass for an index.
    return isPresent(identifier) ? QOVRationalNumber(identifier.getFirstIndex()) : QOVRationalNumber::invalid();
}

QOVRationalNumber RuntimeController::getRepetitionIndex(const IterationState& state,
                                                        const FieldReference& reference) const {
    // Unlike getFirstIndex(), this does not ask whether the field is present. The index comes from
    // the normalized identifier, and kNoSuchIndex must not leave this method as if it were a real
    // index.
    const std::int32_t index = store_.normalizeIdentifier(makeIdentifier(state, reference)).getLastIndex();
    return index == kNoSuchIndex ? QOVRationalNumber::invalid() : QOVRationalNumber(index);
}

std::int32_t RuntimeController::getMaxInnerIndex() const {
    return store_.getMaxInnerIndex();
}

std::int32_t RuntimeController::getMaxUsb() const {
    // The usb is counted at position 0 of the indices.
    return store_.getMaxIndex(0);
}

}  // namespace tolvarrules_54_0
