#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/date/DateTime.h"
#include "runtime/values/date/DatumMitFormat.h"

/// Reads and writes date texts by their pattern (see DatePattern.h). Any thread may call these functions.
namespace tolvarrules_54_0 {

class CompiledPattern;

/// The numbers read from one date text, not yet checked. A component that the pattern lacks is absent.
struct DatumPartsList {
    using Number = std::optional<std::uint16_t>;

    bool empty() const { return !(day || month || year || hour || minute || second); }

    Number day{};
    Number month{};
    Number year{};
    Number hour{};
    Number minute{};
    Number second{};
};

/// The expression for the texts of a date pattern, with one group for each component and each separator; a
/// separator's group takes any character. It belongs to the pattern cache.
const CompiledPattern& buildDatePatternRegex(std::string_view pattern);

/// The numbers of the text from left to right; empty when the text does not fit its pattern.
std::vector<std::uint16_t> extractDateNumbers(const DatumMitFormat& datum);

/// The numbers of the text by component; empty when the text does not fit its pattern.
DatumPartsList buildDatumPartsList(const DatumMitFormat& datum);

/// As `buildDatumPartsList`, but throws `std::runtime_error` when the text does not fit its pattern.
DatumPartsList requireDatumPartsList(const DatumMitFormat& datum);

/// Whether the text fits its pattern, be it a real date or not.
bool hasDateParts(const DatumMitFormat& datum);

/// Whether the numbers name a real date and time. Without a year there is no 29 February.
bool isDatumPartsListValid(const DatumPartsList& parts);

/// Absent components are taken from 1 January 1970, 00:00:00, and an hour above 23 runs into the next day.
/// Throws Boost's range errors (`std::out_of_range`) for an impossible day, month or year.
DateTime partsToDateTime(const DatumPartsList& parts);

/// Throws `std::runtime_error` when the text does not fit its pattern or is no real date and time.
DateTime parseDateOrThrow(const DatumMitFormat& datum);

/// Throws `std::runtime_error` when the text does not fit its pattern; its numbers go to `partsToDateTime` unchecked.
DateTime toDateTime(const DatumMitFormat& datum);

/// The pattern of a text that holds a year and nothing else.
inline constexpr std::string_view kPlainYearPattern = "yyyy";

/// What `parseDate` gives for four digits under `kPlainYearPattern`, the first day of that year, without building and
/// taking apart a calendar date; nothing for any other text and for a year outside the calendar, which the general
/// reading then judges. The rules read the year of every block as a date.
std::optional<DateTime> readPlainYear(std::string_view text);

/// Writes the date-time in the pattern; every component but the year has two digits, also under "d" and "M".
/// Throws `std::invalid_argument` for a missing date.
std::string formatDate(const DateTime& dateTime, std::string_view pattern);

}  // namespace tolvarrules_54_0
