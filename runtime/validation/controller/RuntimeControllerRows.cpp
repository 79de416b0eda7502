/*
 * Checks how the rows of a form relate to each other: overlapping periods, repeated rows and gaps
 * in numbering. Overlaps are found by comparing each present period with those gathered before it
 * or with one chosen period. Repeated rows are searched once for the whole row space and kept in a
 * cache supplied by the caller, which later calls just look up. Gap checks collect numbers into a
 * set and compare its largest entry with its size.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "runtime/store/RepetitionNotUniqueErrorCache.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/validation/RuntimeController.h"
#include "runtime/validation/controller/InstanceWalk.h"
#include "runtime/values/date/DatumBereich.h"

namespace tolvarrules_54_0 {
namespace {

/// None when the reference's filter leaves no instance.
std::optional<RtInternalIdentifier> firstInstance(const IterationState& state, const FieldReference& reference) {
    const FieldInstanceRange range(reference, state);
    // Asked first, because a filter can leave the range with no identifier to return.
    if (!range.iterator().hasNext()) {
        return std::nullopt;
    }
    return range.firstIdentifier();
}

// Drops the flags of the range, so callers have to check isPresent() on the identifier beforehand.
DatumBereich periodOf(const RuntimeController& controller, const RtInternalIdentifier& identifier) {
    const QOVDateRange range = controller.getDateRange(identifier);
    return {range.getStart(), range.getEnd()};
}

/// Whether numbers that count from 1 leave one out.
bool hasGaps(const std::set<std::int32_t>& numbers) {
    // Works for distinct numbers from 1 up: {1, 2, 3} has largest 3 and size 3, while {1, 2, 4}
    // has 4 against 3. A lone 2 is a gap as well. The two sides differ in signedness, hence
    // std::cmp_not_equal.
    return !numbers.empty() && std::cmp_not_equal(*numbers.rbegin(), numbers.size());
}

}  // namespace

ValidType RuntimeController::datesOverlap(const IterationState& state, FieldReferences references) const {
    // Kept across all references, so periods of different fields are compared with each other too.
    std::vector<DatumBereich> periods;
    const auto overlapsEarlier = [&](const RtInternalIdentifier& instance) {
        if (!isPresent(instance)) {
            return false;
        }
        const DatumBereich period = periodOf(*this, instance);
        const bool overlaps = period.overlapsAny(periods);
        // Added after the test, or the period would overlap itself.
        periods.push_back(period);
        return overlaps;
    };
    bool filtered = false;
    for (const FieldReference& reference : references) {
        // Gathered over all references so far, not just the one with the hit, because the earlier
        // period of the overlapping pair may come from a filtered one.
        filtered = filtered || hasFilter(reference);
        FieldInstanceRange range(reference, state);
        if (findInstance(range, Walk::Limited, overlapsEarlier)) {
            return satisfiedIf(true, filtered);
        }
    }
    return ValidType::NotSatisfied;
}

ValidType RuntimeController::dateRangeOverlapsOthers(const IterationState& state, const FieldReference& first,
                                                     FieldReferences others) const {
    const std::optional<RtInternalIdentifier> own = firstInstance(state, first);
    // Without a period of its own the row has nothing that could overlap.
    if (!own || !isPresent(*own)) {
        return ValidType::NotSatisfied;
    }
    const DatumBereich period = periodOf(*this, *own);
    const auto overlaps = [&](const RtInternalIdentifier& instance) {
        return isPresent(instance) && period.overlaps(periodOf(*this, instance));
    };
    for (const FieldReference& reference : others) {
        FieldInstanceRange range(reference, state);
        if (findInstance(range, Walk::LimitedAndPruned, overlaps)) {
            return satisfiedIf(true, hasFilter(reference));
        }
    }
    return ValidType::NotSatisfied;
}

ValidType RuntimeController::repetitionNotUnique(const IterationState& state, FieldReferences references,
                                                 std::span<const std::size_t> positions,
                                                 RepetitionNotUniqueErrorCache& cache, std::int32_t prefixLevel) const {
    // The first call searches all rows, and later ones ignore `references`, `positions` and
    // `prefixLevel`. A cache may therefore serve only calls that agree in these.
    if (!cache.isFilled()) {
        findEqualRows(buildRowSpace(state, positions, prefixLevel), references, cache);
        // Set after the search, so that an exception in it does not leave a half-filled cache
        // marked as complete.
        cache.setFilled();
    }
    return satisfiedIf(cache.contains(state.getIndices()));
}

// Opens the given positions and the last one from 1 to their maximum and keeps the others at the
// state's index. State (2, 5, 7) with position 0, a maximum of 3 there and an inner maximum of 4
// gives (1, 5, 1) to (3, 5, 4).
IterationSpace RuntimeController::buildRowSpace(const IterationState& state, std::span<const std::size_t> positions,
                                                std::int32_t prefixLevel) const {
    Indices from = state.getIndices();
    Indices to = from;
    const auto open = [&](std::size_t position, std::int32_t maximum) {
        from.at(position) = 1;
        to.at(position) = maximum;
    };
    for (const std::size_t position : positions) {
        open(position, store_.getMaxIndex(position));
    }
    open(from.size() - 1, store_.getMaxInnerIndex());
    return {std::move(from), std::move(to), &store_.getIndexPrefixRegistry(), prefixLevel};
}

void RuntimeController::findEqualRows(const IterationSpace& rows, FieldReferences references,
                                      RepetitionNotUniqueErrorCache& cache) const {
    // Pairing a row with the first of its kind is enough to put both into the cache.
    std::map<RowValues, Indices> firstOfItsKind;
    for (IterationSpaceIterator states = rows.iterator(); states.hasNext();) {
        const IterationState state = states.next();
        const RowValues row = collectRowValues(state, references);
        // try_emplace() leaves an existing entry alone, so the first row stays the partner. If
        // rows 1, 3 and 4 are equal, the pairs are 1 with 3 and 1 with 4.
        const auto [first, isNew] = firstOfItsKind.try_emplace(row, state.getIndices());
        // An equal key is not enough: rows without any value share a key as well, and
        // compareRows() keeps them from counting as repeated.
        if (!isNew && holds(compareRows(first->first, row))) {
            cache.add(first->second, state.getIndices());
        }
    }
}

RowValues RuntimeController::collectRowValues(const IterationState& state, FieldReferences references) const {
    RowValues row;
    for (const FieldReference& reference : references) {
        const std::optional<RtInternalIdentifier> instance = firstInstance(state, reference);
        if (instance && !isUsable(*instance, false)) {
            // One unusable field discards the whole row. The empty result has no values, so
            // compareRows() does not accept it as a repetition.
            return {};
        }
        std::optional<std::string> text;
        if (instance && isPresent(*instance)) {
            text = getValueText(*instance);
        }
        // Numbers are kept apart from texts so that they compare by value and not by spelling. An
        // absent field still adds an entry, which keeps the positions of all rows aligned.
        if (isNumberField(reference.getName())) {
            row.numbers.push_back(text ? std::optional(RationalNumber(*text)) : std::nullopt);
        } else {
            row.texts.push_back(std::move(text));
        }
    }
    return row;
}

ValidType RuntimeController::compareRows(const RowValues& a, const RowValues& b) {
    const auto isAbsent = [](const auto& entry) { return !entry.has_value(); };
    // Counting in `a` is enough, since equal rows lack the same fields. Two equal rows with one of
    // two fields filled count as repeated but uncertain; with neither filled they do not count.
    const auto absent = std::ranges::count_if(a.texts, isAbsent) + std::ranges::count_if(a.numbers, isAbsent);
    const bool hasValues = absent < std::ssize(a.texts) + std::ssize(a.numbers);
    return satisfiedIf(hasValues && a == b, absent > 0);
}

ValidType RuntimeController::hasUsbGaps(std::string_view group) const {
    const RtValueStore::UsbOccurrences* occurrences = store_.findUsbOccurrences(group);
    if (occurrences == nullptr) {
        return ValidType::NotSatisfied;
    }
    std::set<std::int32_t> numbers;
    // Gaps are judged by the external numbers, limited to those where the group occurs. External
    // numbers 1 and 3 leave a gap whatever their internal ones are.
    for (const auto& [internalUsb, externalUsb] : store_.getUsbMapping().getExternalUsbs()) {
        if (occurrences->contains(internalUsb)) {
            numbers.insert(externalUsb);
        }
    }
    return uncertainIf(hasGaps(numbers));
}

ValidType RuntimeController::hasIndexGaps(std::string_view group, std::int32_t usb) const {
    const RtValueStore::UsbOccurrences* occurrences = store_.findUsbOccurrences(group);
    // contains() has to come before at(), which throws for a usb the group does not have.
    return uncertainIf(occurrences != nullptr && occurrences->contains(usb) && hasGaps(occurrences->at(usb)));
}

ValidType RuntimeController::indicesContiguous(const IterationState& state, FieldReferences references) const {
    std::set<std::int32_t> indices;
    const auto noteIndex = [&](const RtInternalIdentifier& instance) {
        // The index of interest sits at position 1, so a shorter list of indices cannot be judged
        // and throws.
        if (instance.getIndices().size() < 2) {
            throwTooFewIndices(instance);
        }
        indices.insert(instance.getIndices()[1]);
    };
    for (const FieldReference& reference : references) {
        FieldInstanceRange range(reference, state);
        // An unusable instance ends the check as not satisfied. The flag is required by
        // visitUsable() but has no bearing on the result.
        if (bool anyAbsent = false; !visitUsable(range, anyAbsent, noteIndex)) {
            return ValidType::NotSatisfied;
        }
    }
    // hasGaps() is false for an empty set, so that case is excluded here: no indices at all do not
    // count as contiguous.
    return uncertainIf(!indices.empty() && !hasGaps(indices));
}

}  // namespace tolvarrules_54_0
