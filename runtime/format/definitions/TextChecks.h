#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"

// The length check and the orderings that several formats share.

namespace tolvarrules_54_0 {

/// Reports a text that has too few or too many characters. A limit below 1 does not apply.
FormalResult checkTextLength(std::string_view text, std::int32_t minLaenge, std::int32_t maxLaenge,
                             const FeldValidierungsKontext& kontext);

/// -1, 0 or 1. Compares signed bytes, with a to z taken as A to Z; a proper prefix comes first.
int compareIgnoringCase(std::string_view left, std::string_view right);

/// An ordering as `IFormatDefinition::compare` answers it.
constexpr int toSign(std::partial_ordering order) {
    return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}

}  // namespace tolvarrules_54_0
