/*
 * Converts dates and date ranges between a field's internal form and the one that the display
 * settings ask for, and tells how long the display form can be. The constructor reads the switches
 * and the decimal separator once and leaves the look of dates to datum_. The two directions differ
 * only in which pattern is read and which is written: single dates go to reformatDate, ranges to
 * convertRange, which calls it for start and end. Without settings the text passes through unread.
 */
#include "runtime/format/display/Darstellung.h"

#include <utility>
#include <vector>

#include "runtime/values/Utf8.h"
#include "runtime/values/date/DateCompletion.h"
#include "runtime/values/date/DateParser.h"
#include "runtime/values/date/DatePattern.h"
#include "runtime/values/date/DateRangeText.h"
#include "runtime/values/date/TeilbekanntesDatum.h"

namespace tolvarrules_54_0 {
namespace {

/// Reads the text by one pattern and writes it by another. `year` decides whether a yearless 29 February exists.
std::string reformatDate(std::string_view text, std::string_view from, std::string_view to, bool teilbekannt,
                         int year) {
    DatumMitFormat source{std::string(text), std::string(from)};
    std::vector<DatumPart> unknownParts;
    // A part written as zeros gives no real date, so it is filled before the text is completed and
    // parsed, and put back after formatting. Without teilbekannt the list stays empty.
    if (teilbekannt) {
        fillUnknownDateParts(source, unknownParts);
    }
    completeDate(source, from, /*align=*/true, year);
    DatumMitFormat result{formatDate(toDateTime(source), to), std::string(to)};
    restoreUnknownDateParts(result, unknownParts);
    return std::move(result.wert);
}

}  // namespace

// information_ is declared before the members that are read from it and must stay so: the
// parameter has been moved from by then, and the initialisers go through the member.
Darstellung::Darstellung(char internerDezimalTrenner, DarstellungsInformation information, int defaultYear)
    : information_(std::move(information)),
      datum_(information_, defaultYear),
      konvertiereSteuernummer_(getWert(kKonvertiereSteuernummer) == "j"),
      konvertiereEnumerationen_(getWert(kKonvertiereEnumerationen) == "j"),
      internerDezimalTrenner_(internerDezimalTrenner),
      dezimalTrenner_(internerDezimalTrenner) {
    // findWert hands out a stored "null" as well, which is then refused like any other wrong text.
    // An empty text is refused too, so front() has a character to return.
    if (const std::string* trenner = information_.findWert(kDezimalTrenner)) {
        if (*trenner != "." && *trenner != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + *trenner +
                                                             "' in Darstellungsinformation.");
        }
        dezimalTrenner_ = trenner->front();
        dezimalTrennerGesetzt_ = true;
    }
}

std::string Darstellung::displayToInternalDate(std::string_view text, std::string_view pattern,
                                               bool teilbekannt) const {
    if (information_.empty()) {
        return std::string(text);
    }
    return reformatDate(text, getDisplayDatePattern(pattern), pattern, teilbekannt, datum_.getDefaultYear());
}

std::string Darstellung::internalToDisplayDate(std::string_view text, std::string_view pattern,
                                               bool teilbekannt) const {
    if (information_.empty()) {
        return std::string(text);
    }
    return reformatDate(text, pattern, getDisplayDatePattern(pattern), teilbekannt, datum_.getDefaultYear());
}

std::string Darstellung::displayToInternalDateRange(std::string_view text, std::string_view pattern,
                                                    std::string_view separator, Jahreswechsel rule) const {
    // The display pattern and separator are temporary strings that RangeForm only views. They last
    // until this statement ends, so convertRange must not keep them.
    return convertRange(text, {getDisplayDatePattern(pattern), getDisplayRangeSeparator(separator)},
                        {pattern, separator}, rule);
}

std::string Darstellung::internalToDisplayDateRange(std::string_view text, std::string_view pattern,
                                                    std::string_view separator, Jahreswechsel rule) const {
    return convertRange(text, {pattern, separator},
                        {getDisplayDatePattern(pattern), getDisplayRangeSeparator(separator)}, rule);
}

std::string Darstellung::convertRange(std::string_view text, RangeForm from, RangeForm to, Jahreswechsel rule) const {
    if (information_.empty()) {
        return std::string(text);
    }
    const StartAndEnd<std::string> texts = splitDateRangeText(text, from.separator);
    // Start and end each get a default year of their own, so a yearless 29 February may exist at
    // one end and not at the other.
    const StartAndEnd<int> years =
        rangeDefaultYears(from.pattern, texts, rule, datum_.getDefaultYear(), useDotSeparatedDates(from.pattern));
    std::string result = reformatDate(texts.start, from.pattern, to.pattern, /*teilbekannt=*/false, years.start);
    result += to.separator;
    result += reformatDate(texts.end, from.pattern, to.pattern, /*teilbekannt=*/false, years.end);
    return result;
}

int Darstellung::getMaxDisplayDateLength(std::string_view pattern) const {
    const std::string display = getDisplayDatePattern(pattern);
    // A display pattern dd.MM allows 5 + 1 = 6 characters, as in "24.12.".
    const int closingDot = useDotSeparatedDates(display) ? 1 : 0;
    return unquotedLength(longDatePattern(display)) + closingDot;
}

int Darstellung::getMinDisplayDateLength(std::string_view pattern) const {
    // Leaves out the closing dot, which is optional, and does not lengthen the pattern.
    return unquotedLength(getDisplayDatePattern(pattern));
}

int Darstellung::getMaxDisplayDateRangeLength(std::string_view pattern, std::string_view separator) const {
    // Counts characters rather than bytes: two dates of at most 10 and the separator "–" give 21.
    return 2 * getMaxDisplayDateLength(pattern) + static_cast<int>(utf8Length(getDisplayRangeSeparator(separator)));
}

int Darstellung::getMinDisplayDateRangeLength(std::string_view pattern, std::string_view separator) const {
    return 2 * getMinDisplayDateLength(pattern) + static_cast<int>(utf8Length(getDisplayRangeSeparator(separator)));
}

}  // namespace tolvarrules_54_0
