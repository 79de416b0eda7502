#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "runtime/store/IndexVector.h"

namespace tolvarrules_54_0 {

/// One point at which a rule is evaluated. The default state is empty and stands for the absence of a state.
class IterationState {
public:
    IterationState() = default;

    /// `indices` holds the usb first, then one index per level, outermost first. A semantic level holds its marker
    /// there and its key in `semanticValue`. `enclosing` must outlive this state and its copies.
    explicit IterationState(Indices indices, std::string semanticValue = {}, const IterationState* enclosing = nullptr)
        : indices_(std::move(indices)), semanticValue_(std::move(semanticValue)), enclosing_(enclosing) {}

    /// Position 0 is the usb. Throws `std::invalid_argument` when the state has no such position.
    std::int32_t getIndex(std::size_t position) const;

    /// Throws `std::invalid_argument` when the state has no indices.
    std::int32_t getLastIndex() const { return getIndex(indices_.size() - 1); }

    const Indices& getIndices() const { return indices_; }
    const std::string& getSemanticValue() const { return semanticValue_; }

    /// The state that this one is nested in; null when there is none.
    const IterationState* getEnclosing() const { return enclosing_; }

    /// The same, but throws `std::invalid_argument` when there is none.
    const IterationState& requireEnclosing() const;

    bool isEmpty() const { return indices_.empty() && semanticValue_.empty(); }

private:
    Indices indices_;
    std::string semanticValue_;
    const IterationState* enclosing_ = nullptr;
};

}  // namespace tolvarrules_54_0
