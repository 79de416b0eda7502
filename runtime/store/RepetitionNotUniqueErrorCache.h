#pragma once

#include <map>

#include "runtime/store/IndexVector.h"

namespace tolvarrules_54_0 {

/// Remembers the repetitions whose values equal those of another, so that a uniqueness rule compares them only once.
/// Belongs to one check run.
class RepetitionNotUniqueErrorCache {
public:
    /// Notes that the two repetitions are equal.
    void add(const Indices& first, const Indices& second) {
        partners_[first].insert({first, second});
        partners_[second].insert({first, second});
    }
    bool contains(const Indices& repetition) const { return partners_.contains(repetition); }

    /// Whether all equal repetitions have been added.
    bool isFilled() const { return filled_; }
    void setFilled() { filled_ = true; }

    void clear() {
        partners_.clear();
        filled_ = false;
    }

private:
    std::map<Indices, IndexVectorSet> partners_;
    bool filled_ = false;
};

}  // namespace tolvarrules_54_0
