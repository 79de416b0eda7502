#pragma once

#include <span>

#include "runtime/values/date/DateTime.h"

namespace tolvarrules_54_0 {

/// A period between two date-times, both included. Immutable.
class DatumBereich {
public:
    /// Throws `std::runtime_error` when a bound is not-a-date-time.
    DatumBereich(const DateTime& start, const DateTime& end);

    /// Whether the start is not after the end.
    bool isOrdered() const;

    /// Whether the periods share at least one instant. A period that is not ordered overlaps nothing.
    bool overlaps(const DatumBereich& other) const;

    bool overlapsAny(std::span<const DatumBereich> others) const;

private:
    DateTime start_;
    DateTime end_;
};

}  // namespace tolvarrules_54_0
