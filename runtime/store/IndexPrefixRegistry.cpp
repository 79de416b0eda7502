/*
 * Collects full index vectors cheaply and builds the sets of their prefixes when the first query
 * comes. `record` appends to a flat list; `contains` first moves that list into one set per prefix
 * length, then adds wildcard copies if the query leaves a level open. After that, each query is a
 * single hash lookup.
 */
#include "runtime/store/IndexPrefixRegistry.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace tolvarrules_54_0 {
namespace {

bool hasFullIndices(const RtInternalIdentifier& identifier, std::span<const std::int32_t> fullIndices) {
    return fullIndices.front() == identifier.getUsb() &&
           std::ranges::equal(fullIndices.subspan(1), identifier.getIndices());
}

}  // namespace

void IndexPrefixRegistry::record(const RtInternalIdentifier& identifier) {
    // Neighbouring fields mostly share their indices.
    if (!pendingEnds_.empty() && hasFullIndices(identifier, lastPending())) {
        return;
    }
    appendFullIndices(identifier, pendingIndices_);
    pendingEnds_.push_back(pendingIndices_.size());
}

std::span<const std::int32_t> IndexPrefixRegistry::lastPending() const {
    // The last record starts where the one before it ends: {1, 2} and {1, 2, 3} give the ends 2
    // and 5, so it starts at 2.
    const std::size_t start = pendingEnds_.size() > 1 ? pendingEnds_[pendingEnds_.size() - 2] : 0;
    return std::span<const std::int32_t>(pendingIndices_).subspan(start);
}

bool IndexPrefixRegistry::contains(const Indices& prefix, std::int32_t level) const {
    enterPendingRecords();
    // Position 0 is the usb, so level 0 is position 1.
    const std::size_t position = level < 0 ? 0 : static_cast<std::size_t>(level) + 1;
    // Pending records must be in the tables by now, because each position is expanded once.
    if (level >= 0 && expandedPositions_.insert(position).second) {
        addWildcardCopies(position);
    }
    if (prefix.empty() || prefix.size() > prefixesByLength_.size()) {
        return false;
    }
    const IndexVectorSet& prefixes = prefixesByLength_[prefix.size() - 1];
    if (level < 0 || position + 1 >= prefix.size()) {
        return prefixes.contains(prefix);
    }
    // For level 0, {1, 4, 7} is looked up as {1, -4, 7}, which the copies contain if any {1, x, 7}
    // was recorded.
    Indices query = prefix;
    query[position] = kWildcardIndex;
    return prefixes.contains(query);
}

void IndexPrefixRegistry::enterPendingRecords() const {
    std::size_t start = 0;
    for (const std::size_t end : pendingEnds_) {
        Indices prefix(pendingIndices_.begin() + static_cast<std::ptrdiff_t>(start),
                       pendingIndices_.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
        prefixesByLength_.resize(std::max(prefixesByLength_.size(), prefix.size()));
        // {1, 2, 3} enters itself, {1, 2} and {1}, each into the set for its length.
        for (; !prefix.empty(); prefix.pop_back()) {
            prefixesByLength_[prefix.size() - 1].insert(prefix);
        }
    }
    pendingIndices_.clear();
    pendingEnds_.clear();
}

void IndexPrefixRegistry::addWildcardCopies(std::size_t position) const {
    // Element `position` holds the shortest prefixes that reach this position; shorter ones have
    // nothing to replace.
    for (std::size_t last = position; last < prefixesByLength_.size(); ++last) {
        // Collected apart, since inserting could rehash the set during the walk.
        IndexVectorSet copies;
        for (Indices prefix : prefixesByLength_[last]) {
            prefix[position] = kWildcardIndex;
            copies.insert(std::move(prefix));
        }
        prefixesByLength_[last].merge(copies);
    }
}

}  // namespace tolvarrules_54_0
