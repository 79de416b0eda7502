#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/store/iteration/IterationState.h"

namespace tolvarrules_54_0 {

class IndexPrefixRegistry;
class IterationSpaceIterator;
class RtValueStore;

/// Chooses the states that a space yields.
class IterationFilter {
public:
    virtual ~IterationFilter() = default;

    /// `state` is valid during the call. Its enclosing state is the one at which the space was made.
    virtual bool accept(const IterationState& state) const = 0;
};

/// The states that a rule or a field reference runs over: an inclusive lower and upper bound per level, of which
/// level 0 is the usb. The first level whose lower bound is the semantic marker runs over key values instead.
///
/// The registry, the store and the filter must outlive the space. A space with none of them may be walked by several
/// threads at once. Bounds of different lengths, and a level that the space does not have, throw
/// `std::invalid_argument`.
class IterationSpace {
public:
    IterationSpace(Indices from, Indices to);

    /// Skips the index prefixes that `registry` does not contain for `prefixLevel`; null skips nothing.
    IterationSpace(Indices from, Indices to, const IndexPrefixRegistry* registry, std::int32_t prefixLevel);

    /// The semantic level runs over the keys that `store` holds for the groups with the given paths.
    IterationSpace(Indices from, Indices to, std::vector<std::string> semanticGroupNames, const RtValueStore& store);
    IterationSpace(Indices from, Indices to, const IndexPrefixRegistry* registry,
                   std::vector<std::string> semanticGroupNames, const RtValueStore& store);

    /// Yields what `filter` accepts; null accepts everything. The space keeps a copy of `enclosingState`.
    IterationSpace(Indices from, Indices to, const IterationFilter* filter, IterationState enclosingState);

    /// The usb level counts too.
    std::size_t getLevelCount() const { return from_.size(); }
    const Indices& getFrom() const { return from_; }
    const Indices& getTo() const { return to_; }

    /// The product of the extents of all levels, a semantic level counting as 1. It is 0 when a level is empty and
    /// saturates at the largest 64-bit number.
    std::int64_t getCombinationCount() const;

    /// Whether the space has more than 100 combinations, so that skipping absent prefixes pays.
    bool needsIndexPrefixRegistry() const;

    /// Takes the registry if the space needs one, and tells whether it did.
    bool attachIndexPrefixRegistry(const IndexPrefixRegistry& registry);

    /// Lowers the upper bound of an open level to `maximum`, but not below its lower bound. Returns false when the
    /// level is fixed or does not exceed `maximum`.
    bool limitLevel(std::size_t level, std::int32_t maximum);

    void setFrom(std::size_t level, std::int32_t value);
    void setTo(std::size_t level, std::int32_t value);

    /// Unless `value` is empty, the semantic level runs over this key alone.
    void setFixedSemanticValue(std::string value);

    /// Fixes the levels below the usb to `indices`; a 0 leaves its level open. Stops and returns false at the first
    /// index outside its level's bounds.
    bool narrowTo(const Indices& indices);

    /// Starts a walk. The space must outlive it and must not change meanwhile. Throws `std::invalid_argument` when a
    /// semantic level has neither a fixed key nor a store.
    IterationSpaceIterator iterator() const&;
    IterationSpaceIterator iterator() const&& = delete;

    /// The first state or, for a space that yields none, its lower bounds with 1 at the semantic level.
    IterationState firstOrDefault() const;

private:
    friend class IterationSpaceIterator;

    void requireLevel(std::size_t level) const;
    std::int64_t extent(std::size_t level) const;
    std::vector<std::string> semanticCandidates(const Indices& position) const;
    bool mayContainPrefix(const Indices& position, std::size_t level) const;
    bool accepts(const Indices& position, const std::string& semanticValue) const;

    Indices from_;
    Indices to_;
    std::int32_t prefixLevel_ = -1;
    std::optional<std::size_t> semanticLevel_;
    std::vector<std::string> semanticGroupNames_;
    const RtValueStore* store_ = nullptr;
    const IndexPrefixRegistry* registry_ = nullptr;
    std::string fixedSemanticValue_;
    const IterationFilter* filter_ = nullptr;
    IterationState enclosingState_;
};

/// Walks a space like an odometer: the last level changes fastest. A copy walks on independently.
class IterationSpaceIterator {
public:
    explicit IterationSpaceIterator(const IterationSpace& space);

    bool hasNext() const { return hasNext_; }

    /// The next state, which has no enclosing state. Throws `std::runtime_error` when none is left.
    IterationState next();

    /// Continues the walk in `space`, which is a copy of the space walked so far.
    void rebind(const IterationSpace& space) { space_ = &space; }

private:
    bool advance(std::size_t level, bool restart);
    bool stepIndex(std::size_t level, bool restart);
    bool stepSemanticValue(std::size_t level, bool restart);

    const IterationSpace* space_;
    bool hasNext_ = false;
    std::vector<std::string> candidates_;
    Indices current_;
    std::string currentSemanticValue_;
};

}  // namespace tolvarrules_54_0
