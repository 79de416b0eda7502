/*
 * Implements the checked accessors of a state, which throw instead of reading a missing index or
 * enclosing state.
 */
#include "runtime/store/iteration/IterationState.h"

#include <stdexcept>

namespace tolvarrules_54_0 {

std::int32_t IterationState::getIndex(std::size_t position) const {
    // For an empty state, `getLastIndex` passes 0 - 1, which wraps to the largest `std::size_t`
    // and is rejected here.
    if (position >= indices_.size()) {
        throw std::invalid_argument(
            "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    return indices_[position];
}

const IterationState& IterationState::requireEnclosing() const {
    if (enclosing_ == nullptr) {
        throw std::invalid_argument("The iteration state has no enclosing state.");
    }
    return *enclosing_;
}

}  // namespace tolvarrules_54_0
