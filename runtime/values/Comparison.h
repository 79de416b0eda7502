#pragma once

#include <string_view>

#include "runtime/values/ComparisonOperator.h"
#include "runtime/values/ValidType.h"

namespace boost::posix_time {
class ptime;
}

// An operator that a comparison does not support is a fault of the rule and throws `std::runtime_error`.
namespace tolvarrules_54_0 {

class QOVDateRange;
class QOVRationalNumber;

/// Not satisfied when an operand is NaN or invalid, and uncertain when the relation holds but an operand may move
/// in a direction that reverses it. A missing number compares as the value it holds.
ValidType compareNumbers(ComparisonOperator op, const QOVRationalNumber& a, const QOVRationalNumber& b);

/// Supports the six plain relations. False, whatever the operator, when an operand is not-a-date-time.
bool compareDates(ComparisonOperator op, boost::posix_time::ptime a, boost::posix_time::ptime b);

/// Supports `Equal` and `NotEqual`, comparing the starts and the ends with `compareDates`.
bool compareDateRanges(ComparisonOperator op, const QOVDateRange& a, const QOVDateRange& b);

/// Supports `Equal` and `NotEqual`. False, whatever the operator, when a text is empty.
bool compareStrings(ComparisonOperator op, std::string_view a, std::string_view b);

}  // namespace tolvarrules_54_0
