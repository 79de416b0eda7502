/*
 * Lists the occurrences of several references, row by row of a primary reference. Each row of the
 * primary space pins the ranges of the references, whose iterators are then drained in order
 * before the next row is taken.
 */
#include "runtime/store/iteration/MultiFieldInstanceIterator.h"

#include "runtime/store/RtValueStore.h"

namespace tolvarrules_54_0 {

MultiFieldInstanceIterator::MultiFieldInstanceIterator(const FieldReference& primary,
                                                       const std::vector<FieldReference>& references,
                                                       const IterationState& state)
    : primarySpace_(primary.iterationSpace(state)), primaryIterator_(primarySpace_) {
    // Taken without asking `hasNext`, so a primary space that yields no state makes the
    // constructor throw `std::runtime_error`.
    const IterationState firstRow = primaryIterator_.next();
    ranges_.reserve(references.size());
    for (const FieldReference& reference : references) {
        ranges_.emplace_back(reference, state);
    }
    restartAt(firstRow);
}

MultiFieldInstanceIterator::MultiFieldInstanceIterator(const MultiFieldInstanceIterator& other)
    : primarySpace_(other.primarySpace_),
      primaryIterator_(other.primaryIterator_),
      ranges_(other.ranges_),
      iterators_(other.iterators_),
      current_(other.current_),
      active_(other.active_) {
    // The copied iterators still point to the spaces of `other`; rebinding keeps their positions
    // but lets them walk the copies owned here.
    primaryIterator_.rebind(primarySpace_);
    for (std::size_t position = 0; position < iterators_.size(); ++position) {
        iterators_[position].rebind(ranges_[position]);
    }
}

// Levels are limited before the registry is attached, because the narrowed bounds decide whether
// the primary space needs one. The changed space then requires a new iterator, and it must yield
// at least one state.
void MultiFieldInstanceIterator::reset(const RtValueStore& store) {
    for (std::size_t level = 0; level < primarySpace_.getLevelCount(); ++level) {
        primarySpace_.limitLevel(level, store.getMaxIndex(level));
    }
    primarySpace_.attachIndexPrefixRegistry(store.getIndexPrefixRegistry());
    for (FieldInstanceRange& range : ranges_) {
        range.limitLevels(store, primarySpace_.getLevelCount());
        range.attachIndexPrefixRegistry(store);
    }
    primaryIterator_ = primarySpace_.iterator();
    restartAt(primaryIterator_.next());
}

// A reference without occurrences in the current row is passed over. The end is signalled by an
// identifier with an empty name and no indices, not by an exception.
RtInternalIdentifier MultiFieldInstanceIterator::next() {
    while (active_) {
        if (current_ == iterators_.size()) {
            advance();
        } else if (iterators_[current_].hasNext()) {
            return iterators_[current_].nextIdentifier();
        } else {
            ++current_;
        }
    }
    return {std::string(), Indices(), kNoUsb};
}

bool MultiFieldInstanceIterator::advance() {
    if (!primaryIterator_.hasNext()) {
        active_ = false;
        return false;
    }
    restartAt(primaryIterator_.next());
    return true;
}

// The old iterators are dropped before their ranges change, and each new one is made only after
// its range is pinned to all indices of the row.
void MultiFieldInstanceIterator::restartAt(const IterationState& row) {
    iterators_.clear();
    current_ = 0;
    for (FieldInstanceRange& range : ranges_) {
        for (std::size_t level = 0; level < row.getIndices().size(); ++level) {
            range.pinLevel(level, row.getIndex(level));
        }
        iterators_.push_back(range.iterator());
    }
}

}  // namespace tolvarrules_54_0
