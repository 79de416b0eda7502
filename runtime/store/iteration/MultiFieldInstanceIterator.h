#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/iteration/FieldInstanceRange.h"
#include "runtime/store/iteration/FieldReference.h"
#include "runtime/store/iteration/IterationSpace.h"
#include "runtime/store/iteration/IterationState.h"

namespace tolvarrules_54_0 {

class RtValueStore;

/// Walks several references together: for one row of the primary reference after the other, the occurrences of each
/// further reference in that row. A copy walks on independently.
class MultiFieldInstanceIterator {
public:
    /// Throws `std::runtime_error` when `primary` has no row, and `std::invalid_argument` when one of `references`
    /// has fewer levels than `primary`.
    MultiFieldInstanceIterator(const FieldReference& primary, const std::vector<FieldReference>& references,
                               const IterationState& state);

    MultiFieldInstanceIterator(const MultiFieldInstanceIterator& other);
    MultiFieldInstanceIterator& operator=(const MultiFieldInstanceIterator&) = delete;

    /// The number of rows.
    std::int64_t getCombinationCount() const { return primarySpace_.getCombinationCount(); }

    /// Narrows the rows and the references to the data of `store`, which must outlive the iterator, and returns to
    /// the first row. An exhausted iterator stays exhausted.
    void reset(const RtValueStore& store);

    /// The next occurrence. After the last one, an identifier with an empty name.
    RtInternalIdentifier next();

    /// Skips the rest of the current row; false when it was the last.
    bool advance();

private:
    void restartAt(const IterationState& row);

    IterationSpace primarySpace_;
    IterationSpaceIterator primaryIterator_;
    std::vector<FieldInstanceRange> ranges_;
    std::vector<FieldInstanceIterator> iterators_;
    std::size_t current_ = 0;
    bool active_ = true;
};

}  // namespace tolvarrules_54_0
