#include "runtime/store/IndexPrefixRegistry.h"

#include <algorithm>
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
    if (pending_.empty() || !hasFullIndices(identifier, pending_.back())) {
        pending_.push_back(identifier.getFullIndices());
    }
}

bool IndexPrefixRegistry::contains(const Indices& prefix, std::int32_t level) const {
    enterPendingRecords();
    const std::size_t position = level < 0 ? 0 : static_cast<std::size_t>(level) + 1;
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
    Indices query = prefix;
    query[position] = kWildcardIndex;
    return prefixes.contains(query);
}

void IndexPrefixRegistry::enterPendingRecords() const {
    for (Indices& prefix : std::exchange(pending_, {})) {
        prefixesByLength_.resize(std::max(prefixesByLength_.size(), prefix.size()));
        for (; !prefix.empty(); prefix.pop_back()) {
            prefixesByLength_[prefix.size() - 1].insert(prefix);
        }
    }
}

void IndexPrefixRegistry::addWildcardCopies(std::size_t position) const {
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
