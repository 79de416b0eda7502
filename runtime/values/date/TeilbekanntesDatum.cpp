/*
 * Reads, checks and rewrites dates whose day, month or year may be written as zeros. A part is
 * located in the value by its segment index in the pattern or, without a separator, by its
 * character positions there. The formal check turns the parts into notations and picks an error id
 * from them. Filling swaps placeholders for real numbers and records which, so that the same list
 * can bring the zeros back. The sort key leaves the text alone and resolves open parts to their
 * latest meaning.
 */
#include "runtime/values/date/TeilbekanntesDatum.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "runtime/values/date/DateParser.h"
#include "runtime/values/date/DatePattern.h"

namespace tolvarrules_54_0 {
namespace {

// The ids of the formal errors that concern the zero notation.
constexpr int kNoError = 0;
constexpr int kMonthMustBeKnown = 57;
constexpr int kMonthMustBeKnownSingleZero = 58;
constexpr int kYearMustBeKnown = 59;
constexpr int kDayWithoutMonth = 60;
constexpr int kDayWithoutMonthSingleZero = 61;
constexpr int kDayOrMonthWithoutYear = 62;
constexpr int kSingleZeroMonth = 63;
constexpr int kSingleZeroDay = 64;
constexpr int kSingleZeroDayWithoutMonth = 65;
constexpr int kSingleZeroMonthWithoutYear = 66;

/// How a part is written. A single zero is a misspelt placeholder.
enum class Notation { Known, SingleZero, Unknown };

struct Notations {
    Notation day;
    Notation month;
    bool yearUnknown;
};

// A part that the pattern lacks has an empty text and so counts as known, which keeps it from
// causing an error.
Notation notationOf(const DatumMitFormat& datum, const DatumPart& part) {
    const std::string text = getDatePartText(datum, part);
    if (text == part.getPlaceholder()) {
        return Notation::Unknown;
    }
    return text == "0" ? Notation::SingleZero : Notation::Known;
}

// The day's spelling is judged before the month: 0.00.2020 reports the single zero of the day,
// 00.00.2020 the unknown month.
int checkTagOptional(const Notations& date) {
    if (date.day == Notation::SingleZero) {
        return kSingleZeroDay;
    }
    if (date.month != Notation::Known) {
        return date.month == Notation::SingleZero ? kMonthMustBeKnownSingleZero : kMonthMustBeKnown;
    }
    return date.yearUnknown ? kYearMustBeKnown : kNoError;
}

// A known day needs a known month, so 15.00.2020 and 15.0.2020 fail, each with its own id, while
// 00.00.2020 passes.
int checkMonatOptional(const Notations& date) {
    if (date.day == Notation::SingleZero) {
        return date.month == Notation::Unknown ? kSingleZeroDayWithoutMonth : kSingleZeroDay;
    }
    if (date.month == Notation::SingleZero) {
        return date.day == Notation::Unknown ? kSingleZeroMonth : kDayWithoutMonthSingleZero;
    }
    if (date.month == Notation::Unknown && date.day == Notation::Known) {
        return kDayWithoutMonth;
    }
    return date.yearUnknown ? kYearMustBeKnown : kNoError;
}

int checkJahrOptional(const Notations& date) {
    if (date.yearUnknown && (date.month == Notation::Known || date.day == Notation::Known)) {
        return kDayOrMonthWithoutYear;
    }
    if (date.day == Notation::SingleZero) {
        return date.month == Notation::Known ? kSingleZeroDay : kSingleZeroDayWithoutMonth;
    }
    if (date.yearUnknown) {
        return date.month == Notation::SingleZero ? kSingleZeroMonthWithoutYear : kNoError;
    }
    return checkMonatOptional(date);
}

/// Where a part stands in a value.
struct Place {
    std::size_t offset;
    std::size_t length;
};

std::optional<Place> findSegment(std::string_view text, std::string_view separator, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0; --index) {
        const std::size_t found = text.find(separator, offset);
        if (found == std::string_view::npos) {
            return std::nullopt;
        }
        offset = found + separator.size();
    }
    // After the last separator `find` yields npos, which `min` cuts down to the end of the text.
    // In 1.12.2020, index 1 gives offset 2 and length 2, index 2 gives offset 5 and length 4.
    return Place{offset, std::min(text.find(separator, offset), text.size()) - offset};
}

/// The place of a part that occurs in the pattern; nothing when the value has too few segments. Without a separator
/// it is the part's place in the pattern, which may lie beyond the value.
std::optional<Place> findPart(const DatumMitFormat& datum, const DatumPart& part) {
    const std::string separator = getDateSeparator(datum.format);
    if (!separator.empty()) {
        return findSegment(datum.wert, separator, indexOfDatePart(datum.format, separator, part));
    }
    // The length counts both ends: a letter at positions 2 and 3 gives 3 - 2 + 1 = 2.
    const std::size_t first = datum.format.find(part.getLetter());
    return Place{first, datum.format.rfind(part.getLetter()) - first + 1};
}

[[noreturn]] void throwValueTooShort(const DatumMitFormat& datum) {
    throw std::invalid_argument("Date value is too short for the pattern " + datum.format + ".");
}

bool isMissingOrUnknown(const DatumMitFormat& datum, const DatumPart& part) {
    return !part.occursIn(datum.format) || isDatePartUnknown(datum, part);
}

}  // namespace

std::size_t indexOfDatePart(std::string_view pattern, std::string_view separator, const DatumPart& part) {
    constexpr auto npos = std::string_view::npos;
    for (std::size_t index = 0, offset = 0;; ++index) {
        // An empty separator would be found at every offset without moving on, so it is treated as
        // not found and the whole pattern becomes segment 0.
        const std::size_t found = separator.empty() ? npos : pattern.find(separator, offset);
        if (part.occursIn(pattern.substr(offset, found == npos ? npos : found - offset))) {
            return index;
        }
        if (found == npos) {
            break;
        }
        offset = found + separator.size();
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + std::string(pattern) + ", " + std::string(separator));
}

std::string getDatePartText(const DatumMitFormat& datum, const DatumPart& part) {
    if (!part.occursIn(datum.format)) {
        return {};
    }
    const std::optional<Place> place = findPart(datum, part);
    if (!place) {
        throwValueTooShort(datum);
    }
    // `substr` throws for an offset beyond the value but merely clips a length that runs past its
    // end.
    return datum.wert.substr(place->offset, place->length);
}

bool setDatePartText(DatumMitFormat& datum, const DatumPart& part, std::string_view text) {
    std::optional<Place> place = findPart(datum, part);
    if (place && getDateSeparator(datum.format).empty()) {
        // Without separators the other parts must keep their positions.
        place->length = text.size();
    }
    // The offset is tested first, as the unsigned subtraction would otherwise wrap around. The
    // length test stops `replace` from extending a value that breaks off inside the part.
    if (!place || place->offset > datum.wert.size() || place->length > datum.wert.size() - place->offset) {
        throwValueTooShort(datum);
    }
    const bool changes = datum.wert.compare(place->offset, place->length, text) != 0;
    datum.wert.replace(place->offset, place->length, text);
    return changes;
}

bool isDatePartUnknown(const DatumMitFormat& datum, const DatumPart& part) {
    if (!part.occursIn(datum.format)) {
        return false;
    }
    const std::optional<Place> place = findPart(datum, part);
    // A value too short to hold the part answers false instead of throwing. The offset test must
    // come first because `compare` throws for an offset beyond the end.
    return place && place->offset <= datum.wert.size() &&
           datum.wert.compare(place->offset, place->length, part.getPlaceholder()) == 0;
}

bool isYearUnknown(const DatumMitFormat& datum) {
    return isDatePartUnknown(datum, kYearPart);
}

bool setDatePartIfUnknown(DatumMitFormat& datum, const DatumPart& part, std::string_view text) {
    return isDatePartUnknown(datum, part) && setDatePartText(datum, part, text);
}

void fillUnknownDateParts(DatumMitFormat& datum, std::vector<DatumPart>& filled) {
    // The year 2000 lets 29.02.0000 become the valid 29.02.2000. Parts that were already known
    // stay off the list, so restoring cannot blank them.
    for (const auto& [part, text] : {std::pair{kDayPart, "01"}, {kMonthPart, "01"}, {kYearPart, "2000"}}) {
        if (setDatePartIfUnknown(datum, part, text)) {
            filled.push_back(part);
        }
    }
}

void restoreUnknownDateParts(DatumMitFormat& datum, std::span<const DatumPart> filled) {
    for (const DatumPart& part : filled) {
        setDatePartText(datum, part, part.getPlaceholder());
    }
}

// Day and month are read before the kind is looked at, so a value that ends before them throws
// even for `Bekannt`.
int checkTeilbekanntheit(const DatumMitFormat& datum, Teilbekanntheit kind) {
    const Notations date{notationOf(datum, kDayPart), notationOf(datum, kMonthPart), isYearUnknown(datum)};
    switch (kind) {
    case Teilbekanntheit::Bekannt:
        return kNoError;
    case Teilbekanntheit::TagOptional:
        return checkTagOptional(date);
    case Teilbekanntheit::MonatOptional:
        return checkMonatOptional(date);
    case Teilbekanntheit::JahrOptional:
        return checkJahrOptional(date);
    }
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(kind)));
}

DateTime latestPossibleDate(const DatumMitFormat& datum) {
    constexpr std::uint16_t kLatestYear = 4000;
    if (kHourPart.occursIn(datum.format)) {
        return toDateTime(datum);
    }
    const DatumPartsList read = requireDatumPartsList(datum);
    const bool yearOpen = isMissingOrUnknown(datum, kYearPart);
    const bool monthOpen = isMissingOrUnknown(datum, kMonthPart);
    const bool dayOpen = isMissingOrUnknown(datum, kDayPart);
    // An open day is provisionally 1, which every month has; the end of the month is taken below.
    // 4000 is a leap year, so 29 February with an open year remains a date.
    const DateTime midnight = partsToDateTime({.day = dayOpen ? DatumPartsList::Number{1} : read.day,
                                               .month = monthOpen ? DatumPartsList::Number{12} : read.month,
                                               .year = yearOpen ? kLatestYear : read.year});
    const int openParts = int{yearOpen} + int{monthOpen} + int{dayOpen};
    if (openParts == 0) {
        return midnight;
    }
    // One, two or three open parts end the day at .997, .998 or .999, so the vaguer value sorts last.
    const auto endOfDay = boost::posix_time::hours(24) - boost::posix_time::milliseconds(4 - openParts);
    // For 00.02.2020 the one open part gives 29 February 2020 at 23:59:59.997; 00.00.2020 has two
    // and gives 31 December 2020 at 23:59:59.998.
    return {dayOpen ? midnight.date().end_of_month() : midnight.date(), endOfDay};
}

}  // namespace tolvarrules_54_0
