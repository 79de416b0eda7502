#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "runtime/store/IndexVector.h"
#include "runtime/store/RtInternalIdentifier.h"

namespace tolvarrules_54_0 {

/// Knows which index prefixes (the usb, then the first indices) occur in the data, so that a large iteration can skip
/// what cannot exist. It builds its tables when asked, so even the const operation is for one thread only.
class IndexPrefixRegistry {
public:
    /// Adds every prefix of the identifier's full indices.
    void record(const RtInternalIdentifier& identifier);

    /// Whether the prefix was recorded. With a `level` of 0 or more, any value matches at position `level + 1`,
    /// unless that is the last of the prefix. Such a query sees what was recorded before the first one for its level.
    bool contains(const Indices& prefix, std::int32_t level) const;

private:
    /// The full indices recorded last; there must be some.
    std::span<const std::int32_t> lastPending() const;
    void enterPendingRecords() const;
    void addWildcardCopies(std::size_t position) const;

    /// The full indices whose prefixes are not in the tables yet, one after the other, and where each of them ends.
    /// Most runs never ask, and pay only for these two lists, which grow without an allocation for every record.
    mutable Indices pendingIndices_;
    mutable std::vector<std::size_t> pendingEnds_;
    /// Element n holds the prefixes of length n + 1.
    mutable std::vector<IndexVectorSet> prefixesByLength_;
    mutable std::set<std::size_t> expandedPositions_;
};

}  // namespace tolvarrules_54_0
