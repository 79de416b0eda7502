/*
 * Folds the values of many field instances, or of a ready-made collection, into one result. The
 * public methods differ only in the combiner and the coverage that they pass to combineInstances,
 * which walks the references, reads each usable instance through readValue and feeds it to the
 * combiner. Along the way it reports gaps and filters, from which the combiner works out how
 * certain its result is. The sum of products needs two ranges in step and therefore has its own
 * loop.
 */
#include <type_traits>
#include <vector>

#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/validation/RuntimeController.h"
#include "runtime/validation/combiners/DateCombiner.h"
#include "runtime/validation/combiners/FirstValueCombiner.h"
#include "runtime/validation/combiners/NumberCombiner.h"
#include "runtime/validation/combiners/NumberOfDifferentValuesCombiner.h"
#include "runtime/validation/controller/InstanceWalk.h"

namespace tolvarrules_54_0 {
namespace {

// The combiner comes as a temporary, so that each call starts with a fresh one and no state leaks
// from one operation to the next.
template <typename Values, typename Value>
Value combineValues(const Values& values, Combiner<Value, Value>&& combiner) {
    for (const Value& value : values) {
        // The values here were already read, so a 0 counts as a number even when it is unknown,
        // and no format is at hand.
        combiner.add(value, nullptr, /*checkDefault=*/false);
    }
    return combiner.result(/*filtered=*/false);
}

}  // namespace

template <typename Value>
Value RuntimeController::readValue(const RtInternalIdentifier& identifier) const {
    // The branch is picked at compile time, which lets the getters return different types. A type
    // not named here is read as text.
    if constexpr (std::is_same_v<Value, QOVRationalNumber>) {
        return getNumber(identifier);
    } else if constexpr (std::is_same_v<Value, QOVDate>) {
        return getDate(identifier);
    } else if constexpr (std::is_same_v<Value, QOVDateRange>) {
        return getDateRange(identifier);
    } else {
        return getString(identifier);
    }
}

// References are handled in the given order, which decides the outcome for the combiners that take
// the first value. One unusable instance ends the whole operation, whatever was added before.
template <typename Value, typename Result>
Result RuntimeController::combineInstances(const IterationState& state, FieldReferences references,
                                           Combiner<Value, Result>&& combiner, Coverage coverage) const {
    const bool complete = coverage == Coverage::Complete;
    bool filtered = false;
    for (const FieldReference& reference : references) {
        FieldInstanceRange range(reference, state);
        // Must be read before the limits below narrow the range, since the comparison after the
        // walk needs the declared size.
        const std::int64_t declared = range.getCombinationCount();
        const IFormatDefinition* format = meta_.getFormatDefinition(reference.getName());
        // Computed in a statement of its own: inside the condition below, a limit that already
        // took effect would short-circuit this one away.
        const bool usbLowered = range.coversSeveralUsbs() && range.limitUsbLevel(store_);
        if (limitToData(range) || usbLowered) {
            // Reported before the values of this reference are added. The combiner for the first
            // number asks at this moment whether it already has one.
            combiner.markMissing(format);
        }
        // The registry lets the walk skip instances, which the count after the walk notices.
        // Without complete coverage nothing is counted, so a skip would go unreported.
        if (complete) {
            range.attachIndexPrefixRegistry(store_);
        }

        std::int64_t visited = 0;
        const auto addOrStop = [&](const RtInternalIdentifier& instance) {
            if (!isUsable(instance, false)) {
                return true;
            }
            // An absent number reads as 0; the flag makes the combiner treat it as a gap instead
            // of adding it.
            combiner.add(readValue<Value>(instance), format, /*checkDefault=*/true);
            ++visited;
            return false;
        };
        // The range was limited by hand above, where the outcome was needed, so the walk takes it
        // as it now stands.
        if (findInstance(range, Walk::AsDeclared, addOrStop)) {
            return combiner.invalidValue();
        }
        // With 10 declared instances of which 4 were visited, 6 could still be filled in, so the
        // result is marked as incomplete.
        if (complete && visited < declared) {
            combiner.markMissing(format);
        }
        filtered = filtered || hasFilter(reference);
    }
    return combiner.result(filtered);
}

QOVRationalNumber RuntimeController::sumNumbers(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, NumberCombiner::SummeCombiner(), Coverage::Complete);
}

QOVRationalNumber RuntimeController::minNumber(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, NumberCombiner::MinWertCombiner(), Coverage::Complete);
}

QOVRationalNumber RuntimeController::maxNumber(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, NumberCombiner::MaxWertCombiner(), Coverage::Complete);
}

// Later instances cannot change a first value, so unvisited ones are not counted as a gap. The
// other methods for first values do the same.
QOVRationalNumber RuntimeController::firstNumber(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, NumberCombiner::FirstValueCombinerNumber(), Coverage::FirstValue);
}

QOVDate RuntimeController::minDate(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, DateCombiner::MinValueCombiner(), Coverage::Complete);
}

QOVDate RuntimeController::maxDate(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, DateCombiner::MaxValueCombiner(), Coverage::Complete);
}

QOVDate RuntimeController::firstDate(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, FirstValueCombinerDate(), Coverage::FirstValue);
}

QOVDateRange RuntimeController::firstDateRange(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, FirstValueCombinerDateRange(), Coverage::FirstValue);
}

QOVString RuntimeController::firstString(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, FirstValueCombinerString(), Coverage::FirstValue);
}

QOVRationalNumber RuntimeController::countDistinctNumbers(const IterationState& state,
                                                          FieldReferences references) const {
    return combineInstances(state, references, NumberOfDifferentValuesCombiner<QOVRationalNumber>(),
                            Coverage::Complete);
}

QOVRationalNumber RuntimeController::countDistinctDates(const IterationState& state, FieldReferences references) const {
    return combineInstances(state, references, NumberOfDifferentValuesCombiner<QOVDate>(), Coverage::Complete);
}

QOVRationalNumber RuntimeController::countDistinctStrings(const IterationState& state,
                                                          FieldReferences references) const {
    return combineInstances(state, references, NumberOfDifferentValuesCombiner<QOVString>(), Coverage::Complete);
}

// An empty set gives 0, the start value of the number combiners.
QOVRationalNumber RuntimeController::minOfNumbers(const NumberSet& numbers) {
    return combineValues(numbers, NumberCombiner::MinWertCombiner());
}

QOVRationalNumber RuntimeController::maxOfNumbers(const NumberSet& numbers) {
    return combineValues(numbers, NumberCombiner::MaxWertCombiner());
}

// Without dates the result is the empty date.
QOVDate RuntimeController::minOfDates(std::span<const QOVDate> dates) {
    return combineValues(dates, DateCombiner::MinValueCombiner());
}

QOVDate RuntimeController::maxOfDates(std::span<const QOVDate> dates) {
    return combineValues(dates, DateCombiner::MaxValueCombiner());
}

// Multiplies the instances of the first and the last reference pairwise and adds the products: 2,
// 3 and 4, 5 give 2 * 4 + 3 * 5 = 23. Without references the sum is 0.
QOVRationalNumber RuntimeController::sumOfProducts(const IterationState& state, FieldReferences references) const {
    QOVRationalNumber sum(0);
    if (references.empty()) {
        return sum;
    }
    bool uncertain = false;
    std::vector<FieldInstanceRange> ranges;
    ranges.reserve(references.size());
    for (const FieldReference& reference : references) {
        // The limit must be applied to each range, so it stands outside the expression below,
        // where an earlier true would skip it.
        const bool lowered = limitToData(ranges.emplace_back(reference, state));
        uncertain = uncertain || lowered || hasFilter(reference);
    }

    // Taken after the loop, when the ranges are all built and limited.
    FieldInstanceIterator first = ranges.front().iterator();
    FieldInstanceIterator last = ranges.back().iterator();
    // Ends with the shorter range; instances without a partner add nothing.
    while (first.hasNext() && last.hasNext()) {
        const RtInternalIdentifier a = first.nextIdentifier();
        const RtInternalIdentifier b = last.nextIdentifier();
        if (!isUsable(a, false) || !isUsable(b, false)) {
            return QOVRationalNumber::invalid();
        }
        sum = sum + getNumberRaw(a) * getNumberRaw(b);
    }
    if (uncertain) {
        // A missing factor can have either sign, so the sum could move in both directions.
        return QOVRationalNumber(sum.getRationalNumber(), {.possiblyLarger = true, .possiblySmaller = true});
    }
    return sum;
}

}  // namespace tolvarrules_54_0
