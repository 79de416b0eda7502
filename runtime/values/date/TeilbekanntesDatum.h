#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/date/DateTime.h"
#include "runtime/values/date/DatumMitFormat.h"
#include "runtime/values/date/DatumPart.h"
#include "runtime/values/date/Teilbekanntheit.h"

/// Partially known dates: texts in which an unknown day or month is written "00" and an unknown year "0000".
namespace tolvarrules_54_0 {

/// The index of the first separator-delimited segment of the pattern that holds the part.
/// Throws `std::runtime_error` when there is none.
std::size_t indexOfDatePart(std::string_view pattern, std::string_view separator, const DatumPart& part);

/// The text of one part; empty when the pattern lacks it. A value that ends before the part throws
/// `std::invalid_argument`, or `std::out_of_range` when the pattern has no separator.
std::string getDatePartText(const DatumMitFormat& datum, const DatumPart& part);

/// Overwrites one part and answers whether the value changed. Throws `std::invalid_argument` when the value has no
/// place for the text, and the error of `indexOfDatePart`.
bool setDatePartText(DatumMitFormat& datum, const DatumPart& part, std::string_view text);

/// Whether the part is written as its placeholder; false when the pattern or the value lacks it.
bool isDatePartUnknown(const DatumMitFormat& datum, const DatumPart& part);

bool isYearUnknown(const DatumMitFormat& datum);

/// Overwrites the part only when it is unknown, and answers whether the value changed.
bool setDatePartIfUnknown(DatumMitFormat& datum, const DatumPart& part, std::string_view text);

/// Makes the value readable for the parser by taking its unknown parts from 1 January 2000, a leap year.
/// Appends the parts that it changed to `filled`.
void fillUnknownDateParts(DatumMitFormat& datum, std::vector<DatumPart>& filled);

/// Marks the parts that `fillUnknownDateParts` listed as unknown again.
void restoreUnknownDateParts(DatumMitFormat& datum, std::span<const DatumPart> filled);

/// Checks the zeros of a value that fits its pattern; answers the id of the formal error, or 0 for none.
/// Throws `std::runtime_error` for a kind outside the enumeration.
int checkTeilbekanntheit(const DatumMitFormat& datum, Teilbekanntheit kind);

/// The sort key of a value: the last day that it can mean (an unknown year counts as 4000), and the later in that
/// day the more parts are unknown or missing. Throws as `toDateTime` does.
DateTime latestPossibleDate(const DatumMitFormat& datum);

}  // namespace tolvarrules_54_0
