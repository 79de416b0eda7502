#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/iteration/FieldReference.h"
#include "runtime/store/iteration/IterationSpace.h"
#include "runtime/store/iteration/IterationState.h"
#include "runtime/store/iteration/SemanticIndexTemplate.h"

namespace tolvarrules_54_0 {

class FieldInstanceIterator;
class RtValueStore;

/// The occurrences that a reference stands for at one state. Narrow it to the data first, then walk it.
///
/// A range keeps its own copies of the reference's parts and of the state. Level 0 is the usb; changing a level that
/// the range does not have throws `std::invalid_argument`.
class FieldInstanceRange {
public:
    /// Throws `std::invalid_argument` when the state lacks something that the reference needs.
    explicit FieldInstanceRange(const FieldReference& reference, const IterationState& state = {});

    /// The range of this one occurrence.
    FieldInstanceRange(const RtInternalIdentifier& identifier, const IterationState& state);

    const std::string& getName() const { return name_; }
    bool isField() const { return isField_; }
    std::size_t getLevelCount() const { return space_.getLevelCount(); }

    /// Saturates at the largest 64-bit number.
    std::int64_t getCombinationCount() const { return space_.getCombinationCount(); }

    bool coversSeveralUsbs() const { return isOpenLevel(0); }

    /// Whether the level exists and spans more than one index.
    bool isOpenLevel(std::size_t level) const;

    /// See `IterationSpace::limitLevel`. This and the following three tell whether a bound exceeded its maximum.
    bool limitLevel(std::size_t level, std::int32_t maximum) { return space_.limitLevel(level, maximum); }

    /// Limits level 0 to the largest usb of the data.
    bool limitUsbLevel(const RtValueStore& store);

    /// Limits the last level to the largest innermost index of the data.
    bool limitLastLevel(const RtValueStore& store);

    /// Limits the levels from `firstLevel` on to their largest indices in the data. A field's own level is always
    /// limited, by `limitLastLevel`.
    bool limitLevels(const RtValueStore& store, std::size_t firstLevel);

    /// Fixes the level to `value`, whatever its bounds were.
    void pinLevel(std::size_t level, std::int32_t value);

    /// Lets a large range skip what the store has no values for, and tells whether the range is large enough. The
    /// store must outlive the range.
    bool attachIndexPrefixRegistry(const RtValueStore& store);

    /// Throws `std::runtime_error` when the range is empty.
    RtInternalIdentifier firstIdentifier() const;

    /// Starts a walk. The range must outlive it and must not change meanwhile.
    FieldInstanceIterator iterator() const&;
    FieldInstanceIterator iterator() const&& = delete;

private:
    friend class FieldInstanceIterator;

    std::string name_;
    IterationSpace space_;
    bool isField_;
    SemanticIndexTemplate semanticTemplate_;
    std::string column_;
    IterationState state_;
    bool useEnclosingState_ = false;
};

/// Walks the occurrences of a range, the innermost index changing fastest.
class FieldInstanceIterator {
public:
    explicit FieldInstanceIterator(const FieldInstanceRange& range) : range_(&range), positions_(range.space_) {}

    bool hasNext() const { return positions_.hasNext(); }

    /// Throws `std::runtime_error` when no occurrence is left.
    RtInternalIdentifier nextIdentifier();

    /// Continues the walk in `range`, which is a copy of the range walked so far.
    void rebind(const FieldInstanceRange& range);

private:
    const FieldInstanceRange* range_;
    IterationSpaceIterator positions_;
};

}  // namespace tolvarrules_54_0
