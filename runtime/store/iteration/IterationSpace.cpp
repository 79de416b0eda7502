/*
 * Turns bounds per level into a lazy sequence of iteration states. The space holds the bounds and
 * borrows the registry, the store and the filter; its iterator holds the position and the key
 * candidates, and asks the space for prefix checks and the filter's verdict. The iterator works
 * one state ahead: its construction already searches for the first state, and `next` hands out the
 * state found and searches for the following one. Bounds, fixed key and registry therefore have to
 * be set before `iterator` is called.
 */
#include "runtime/store/iteration/IterationSpace.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "runtime/store/IndexPrefixRegistry.h"
#include "runtime/store/RtValueStore.h"

namespace tolvarrules_54_0 {
namespace {

/// Up to this size, walking every combination is cheaper than asking the registry.
constexpr std::int64_t kMaxCombinationsWithoutRegistry = 100;

}  // namespace

// The semantic level is located once, from the lower bounds given here; a marker written later
// through `setFrom` does not create one.
IterationSpace::IterationSpace(Indices from, Indices to) : from_(std::move(from)), to_(std::move(to)) {
    if (from_.size() != to_.size()) {
        throw std::invalid_argument("An iteration space needs as many upper bounds as lower bounds.");
    }
    if (const auto marker = std::ranges::find(from_, kSemanticLevel); marker != from_.end()) {
        semanticLevel_ = static_cast<std::size_t>(marker - from_.begin());
    }
}

IterationSpace::IterationSpace(Indices from, Indices to, const IndexPrefixRegistry* registry, std::int32_t prefixLevel)
    : IterationSpace(std::move(from), std::move(to)) {
    registry_ = registry;
    prefixLevel_ = prefixLevel;
}

IterationSpace::IterationSpace(Indices from, Indices to, std::vector<std::string> semanticGroupNames,
                               const RtValueStore& store)
    : IterationSpace(std::move(from), std::move(to), nullptr, std::move(semanticGroupNames), store) {}

// `prefixLevel_` keeps its default of -1, because `mayContainPrefix` derives the prefix level from
// the position of a semantic level.
IterationSpace::IterationSpace(Indices from, Indices to, const IndexPrefixRegistry* registry,
                               std::vector<std::string> semanticGroupNames, const RtValueStore& store)
    : IterationSpace(std::move(from), std::move(to)) {
    registry_ = registry;
    semanticGroupNames_ = std::move(semanticGroupNames);
    store_ = &store;
}

// No store is set, so a semantic level in such a space needs `setFixedSemanticValue` before it can
// be walked.
IterationSpace::IterationSpace(Indices from, Indices to, const IterationFilter* filter, IterationState enclosingState)
    : IterationSpace(std::move(from), std::move(to)) {
    filter_ = filter;
    enclosingState_ = std::move(enclosingState);
}

std::int64_t IterationSpace::getCombinationCount() const {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::int64_t count = 1;
    for (std::size_t level = 0; level < getLevelCount(); ++level) {
        const std::int64_t factor = extent(level);
        if (factor <= 0) {
            return 0;
        }
        // Dividing first detects an overflow before it can happen. Levels 1-5 and 2-3 give 5 * 2 =
        // 10.
        count = count > kLargest / factor ? kLargest : count * factor;
    }
    return count;
}

// Unlike in `getCombinationCount`, an empty level counts as 1. Stopping once the count passes 100
// also keeps the product within 64 bits. Extents of 10 and 10 give 100 and thus false, 10 and 11
// give 110 and thus true.
bool IterationSpace::needsIndexPrefixRegistry() const {
    std::int64_t count = 1;
    for (std::size_t level = 0; level < getLevelCount(); ++level) {
        count *= std::max<std::int64_t>(extent(level), 1);
        if (count > kMaxCombinationsWithoutRegistry) {
            return true;
        }
    }
    return false;
}

bool IterationSpace::attachIndexPrefixRegistry(const IndexPrefixRegistry& registry) {
    if (!needsIndexPrefixRegistry()) {
        return false;
    }
    registry_ = &registry;
    return true;
}

bool IterationSpace::limitLevel(std::size_t level, std::int32_t maximum) {
    requireLevel(level);
    if (from_[level] == to_[level] || maximum >= to_[level]) {
        return false;
    }
    // A level 3-9 becomes 3-5 for a maximum of 5, and 3-3 for a maximum of 1.
    to_[level] = std::max(maximum, from_[level]);
    return true;
}

void IterationSpace::setFrom(std::size_t level, std::int32_t value) {
    requireLevel(level);
    from_[level] = value;
}

void IterationSpace::setTo(std::size_t level, std::int32_t value) {
    requireLevel(level);
    to_[level] = value;
}

void IterationSpace::setFixedSemanticValue(std::string value) {
    fixedSemanticValue_ = std::move(value);
}

// `indices[0]` belongs to level 1, since the usb is left out. Levels fixed before a mismatch stay
// fixed, so the space is partly narrowed when this returns false.
bool IterationSpace::narrowTo(const Indices& indices) {
    for (std::size_t level = 1; level <= indices.size(); ++level) {
        const std::int32_t index = indices[level - 1];
        if (index == kAnyIndex) {
            continue;
        }
        requireLevel(level);
        if (index < from_[level] || index > to_[level]) {
            return false;
        }
        from_[level] = index;
        to_[level] = index;
    }
    return true;
}

IterationSpaceIterator IterationSpace::iterator() const& {
    return IterationSpaceIterator(*this);
}

IterationState IterationSpace::firstOrDefault() const {
    if (IterationSpaceIterator states = iterator(); states.hasNext()) {
        return states.next();
    }
    Indices indices = from_;
    if (semanticLevel_) {
        indices[*semanticLevel_] = 1;
    }
    return IterationState(std::move(indices));
}

void IterationSpace::requireLevel(std::size_t level) const {
    if (level >= getLevelCount()) {
        throw std::invalid_argument("The iteration space has no level " + std::to_string(level) + ".");
    }
}

std::int64_t IterationSpace::extent(std::size_t level) const {
    // Without a semantic level the optional is empty and equals no level. The subtraction runs in
    // 64 bits, as the extent of a wide level does not fit into 32.
    return level == semanticLevel_ ? 1 : std::int64_t{to_[level]} - from_[level] + 1;
}

std::vector<std::string> IterationSpace::semanticCandidates(const Indices& position) const {
    if (!fixedSemanticValue_.empty()) {
        return {fixedSemanticValue_};
    }
    if (store_ == nullptr) {
        throw std::invalid_argument("A semantic level needs a fixed value or a value store.");
    }
    std::vector<std::string> candidates = store_->collectSemanticCandidates(semanticGroupNames_, position);
    // In a state the empty text means "no key", so it cannot stand for a repetition.
    std::erase(candidates, std::string());
    return candidates;
}

// Looks up the indices from the usb down to `level`. With a semantic level, a wildcard replaces
// its marker in the prefix, and the level before it serves as prefix level: semantic level 2 asks
// for prefix level 1.
bool IterationSpace::mayContainPrefix(const Indices& position, std::size_t level) const {
    if (registry_ == nullptr) {
        return true;
    }
    Indices prefix = sliceIndices(position, 0, level + 1);
    if (!semanticLevel_) {
        return registry_->contains(prefix, prefixLevel_);
    }
    if (*semanticLevel_ < prefix.size()) {
        prefix[*semanticLevel_] = kWildcardIndex;
    }
    return registry_->contains(prefix, static_cast<std::int32_t>(*semanticLevel_) - 1);
}

bool IterationSpace::accepts(const Indices& position, const std::string& semanticValue) const {
    return filter_ == nullptr || filter_->accept(IterationState(position, semanticValue, &enclosingState_));
}

// `current_` starts as a copy of the lower bounds, so a semantic level keeps its marker there
// during the whole walk; only `currentSemanticValue_` changes.
IterationSpaceIterator::IterationSpaceIterator(const IterationSpace& space) : space_(&space), current_(space.from_) {
    hasNext_ = advance(0, true);
}

IterationState IterationSpaceIterator::next() {
    if (!hasNext_) {
        throw std::runtime_error("NoSuchElement");
    }
    // The state has to be copied out first, because `advance` overwrites the position.
    IterationState state(current_, currentSemanticValue_);
    hasNext_ = advance(0, false);
    return state;
}

/// Moves the levels from `level` on to their first position (`restart`) or their next one, if there is one.
bool IterationSpaceIterator::advance(std::size_t level, bool restart) {
    // Below the last level, a restart has completed a new position, which the filter judges. A
    // step finds nothing left to move and fails, so the level above moves on. A space without
    // levels thus yields one empty state if the filter accepts it.
    if (level == current_.size()) {
        return restart && space_->accepts(current_, currentSemanticValue_);
    }
    // Deeper levels go first, and this one moves only when they are exhausted: bounds 1-2 and 1-2
    // give (1,1), (1,2), (2,1), (2,2).
    if (!restart && advance(level + 1, false)) {
        return true;
    }
    return level == space_->semanticLevel_ ? stepSemanticValue(level, restart) : stepIndex(level, restart);
}

bool IterationSpaceIterator::stepIndex(std::size_t level, bool restart) {
    // Counts in 64 bits, since the upper bound may be the largest index there is.
    const std::int64_t first = restart ? space_->from_[level] : std::int64_t{current_[level]} + 1;
    for (std::int64_t index = first; index <= space_->to_[level]; ++index) {
        // Stored before the checks, because the prefix lookup and the deeper levels read
        // `current_`.
        current_[level] = static_cast<std::int32_t>(index);
        if ((restart || space_->mayContainPrefix(current_, level)) && advance(level + 1, true)) {
            return true;
        }
    }
    return false;
}

bool IterationSpaceIterator::stepSemanticValue(std::size_t level, bool restart) {
    // The outer indices may have changed, so a restart collects the candidates anew. The cleared
    // key means that none has been taken yet.
    if (restart) {
        candidates_ = space_->semanticCandidates(current_);
        currentSemanticValue_.clear();
    }
    auto candidate = candidates_.begin();
    if (!currentSemanticValue_.empty()) {
        // The place is found again by value, which requires candidates in ascending order. With
        // "A" and "C", the key "A" is found and the walk goes on to "C".
        candidate = std::ranges::lower_bound(candidates_, currentSemanticValue_);
        if (candidate == candidates_.end() || *candidate != currentSemanticValue_) {
            throw std::runtime_error("Current value not in iteration interval?!?");
        }
        ++candidate;
    }
    for (; candidate != candidates_.end(); ++candidate) {
        currentSemanticValue_ = *candidate;
        if (advance(level + 1, true)) {
            return true;
        }
    }
    return false;
}

}  // namespace tolvarrules_54_0
