/*
 * Holds a period whose bounds are never not-a-date-time, and tests it for overlap with others. A
 * reversed period can be constructed, so the overlap test checks the order itself.
 */
#include "runtime/values/date/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

namespace tolvarrules_54_0 {

DatumBereich::DatumBereich(const DateTime& start, const DateTime& end) : start_(start), end_(end) {
    if (start.is_not_a_date_time() || end.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::isOrdered() const {
    return start_ <= end_;
}

bool DatumBereich::overlaps(const DatumBereich& other) const {
    // Both bounds are included, so a period ending at the instant another starts overlaps it.
    return isOrdered() && other.isOrdered() && end_ >= other.start_ && other.end_ >= start_;
}

bool DatumBereich::overlapsAny(std::span<const DatumBereich> others) const {
    return std::ranges::any_of(others, [this](const DatumBereich& other) { return overlaps(other); });
}

}  // namespace tolvarrules_54_0
