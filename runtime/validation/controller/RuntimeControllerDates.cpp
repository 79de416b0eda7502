/*
 * Turns field texts into dates and date ranges and takes dates apart into numbers. A field's
 * format definition supplies the pattern, and the year from the metadata fills in for a date that
 * lacks one. Unknown and invalid texts are never parsed: their flags move on to the result with an
 * empty DateTime. Partly known dates are completed towards the start or end of the period they
 * leave open, and one without a known year becomes invalid. Ranges come either from one range
 * field or from two date fields, and both ways end in datesAndFormatsToDateRange().
 */
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "runtime/format/definitions/FormatDefinitionDatumBereich.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/ValidierungsParameter.h"
#include "runtime/validation/RuntimeController.h"
#include "runtime/validation/controller/InstanceWalk.h"
#include "runtime/values/date/DateCompletion.h"
#include "runtime/values/date/DateParser.h"
#include "runtime/values/date/TeilbekanntesDatum.h"

namespace tolvarrules_54_0 {
namespace {

/// Null when the field has another kind of format, or none.
template <typename Format>
const Format* findFormat(const IMetaDataValidierung& meta, std::string_view uniqueName) {
    // A dynamic_cast of a null pointer yields null, so a field without a format needs no check of
    // its own.
    return dynamic_cast<const Format*>(meta.getFormatDefinition(uniqueName));
}

/// One side of a range that is made of two date fields. An unknown day or month is completed towards `boundary`;
/// without its year, the date marks no point in time and there is no side.
std::optional<DatumMitFormat> rangeSide(const IMetaDataValidierung& meta, std::string_view uniqueName,
                                        const QOVString& text, DateBoundary boundary, const std::string& side) {
    const auto* format = findFormat<FormatDefinitionDatum>(meta, uniqueName);
    if (format == nullptr) {
        // Stricter than getDate(), which answers a missing date format with an empty date. `side`
        // tells the two fields apart in the message.
        throw std::invalid_argument("RuntimeController::constructDateRange(): " + side);
    }
    DatumMitFormat datum(text.getText(), format->getPattern());
    if (format->isTeilbekannt()) {
        if (isYearUnknown(datum)) {
            return std::nullopt;
        }
        // The year decides where February ends.
        completeYear(datum, meta.getVZJahr());
        applyBoundaryMonth(datum, boundary);
    }
    return datum;
}

// Parses one end of a range. A text that gives no point in time throws instead of returning an
// invalid bound, so the range built from it needs no further check.
DateTime rangeBound(const DatumMitFormat& datum, DateBoundary boundary, int defaultYear, const std::string& side) {
    const DateTime bound = parseDateRelative(datum, boundary, defaultYear);
    if (bound.is_not_a_date_time()) {
        throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): " + side);
    }
    return bound;
}

}  // namespace

QOVDate RuntimeController::getDate(const IterationState& state, const FieldReference& reference) const {
    return withIdentifier(state, reference, [this](const auto& identifier) { return getDate(identifier); });
}

QOVDate RuntimeController::getDate(const RtInternalIdentifier& identifier) const {
    // For a field without a date format the lookup gives null, and stringToDate() then returns an
    // empty date.
    return stringToDate(getString(identifier), findFormat<FormatDefinitionDatum>(meta_, identifier.getName()));
}

// Checks run from cheap to costly: missing format, flags of the text, plain year, then the general
// parser. The flags must come before parsing, since an unknown or invalid value has no text to
// rely on.
QOVDate RuntimeController::stringToDate(const QOVString& text, const FormatDefinitionDatum* format) const {
    if (format == nullptr) {
        return QOVDate::empty();
    }
    if (text.isUnknown() || text.isInvalid()) {
        return {DateTime(), text.isUnknown(), text.isInvalid()};
    }
    // Shortcut for a format that is a bare year. If readPlainYear() finds none, the text still
    // goes through the general parser below.
    if (!format->isTeilbekannt() && format->getPattern() == kPlainYearPattern) {
        if (const std::optional<DateTime> year = readPlainYear(text.getText())) {
            return {*year, false, false};
        }
    }
    DatumMitFormat datum(text.getText(), format->getPattern());
    // Asked before the parser runs, because the default year would otherwise stand in for a year
    // that the user marked as unknown.
    if (isYearUnknown(datum)) {
        return QOVDate::invalid();
    }
    if (format->isTeilbekannt()) {
        // A single date has to be one point in time, so open parts go to the start of the period.
        applyBoundaryMonth(datum, DateBoundary::Start);
    }
    return {parseDate(std::move(datum), meta_.getVZJahr()), false, false};
}

QOVDate RuntimeController::getToday() const {
    // Drops the time of day. getNow() keeps it, and since both read referenceTime_ they cannot
    // fall on different days within a run.
    return {DateTime(referenceTime_.date()), false, false};
}

QOVDate RuntimeController::getVZDate() const {
    return {meta_.getVZBeginn(), false, false};
}

QOVDate RuntimeController::getNow() const {
    return {referenceTime_, false, false};
}

QOVDate RuntimeController::dateFromText(std::string_view text, std::string_view pattern) const {
    if (text.empty()) {
        // An empty text is a missing value here and must not reach the parser.
        return QOVDate::empty();
    }
    return {parseDate({std::string(text), std::string(pattern)}, meta_.getVZJahr()), false, false};
}

// The caller supplies the pattern, so no format definition is looked up and open parts are
// completed whether or not the field's format allows them. `isStart` picks the end of the period
// to complete towards.
QOVDate RuntimeController::dateWithBoundary(const RtInternalIdentifier& identifier, bool isStart,
                                            std::string_view pattern) const {
    const QOVString text = getString(identifier);
    if (isUnknownOrInvalid(text)) {
        return {DateTime(), text.isUnknown(), text.isInvalid()};
    }
    DatumMitFormat datum(text.getText(), std::string(pattern));
    if (isYearUnknown(datum)) {
        return QOVDate::invalid();
    }
    try {
        applyBoundaryMonth(datum, dateBoundary(isStart));
        return {toDateTime(datum), false, false};
    } catch (const std::out_of_range&) {
        // No rule catches this type, so a day that the calendar lacks would end the whole run.
        return QOVDate::empty();
    }
}

QOVRationalNumber RuntimeController::getYear(const QOVDate& date) {
    return date.getPart(DateUnit::Year);
}

QOVRationalNumber RuntimeController::getMonth(const QOVDate& date) {
    return date.getPart(DateUnit::Month);
}

// Months 1 to 3 give 1 and month 12 gives (12 + 2) / 3 = 4 in integer division. The flags of the
// month are handed on, so an unknown date has an unknown quarter.
QOVRationalNumber RuntimeController::getQuarter(const QOVDate& date) {
    const QOVRationalNumber month = getMonth(date);
    // Rounding up also keeps the 0 of a date without a value.
    return QOVRationalNumber((month.getInt() + 2) / 3, month.getFlags());
}

QOVRationalNumber RuntimeController::getDay(const QOVDate& date) {
    return date.getPart(DateUnit::Day);
}

QOVRationalNumber RuntimeController::getHour(const QOVDate& date) {
    return date.getPart(DateUnit::Hour);
}

QOVRationalNumber RuntimeController::getMinute(const QOVDate& date) {
    return date.getPart(DateUnit::Minute);
}

QOVRationalNumber RuntimeController::getSecond(const QOVDate& date) {
    return date.getPart(DateUnit::Second);
}

QOVDateRange RuntimeController::getDateRange(const IterationState& state, const FieldReference& reference) const {
    return withIdentifier(state, reference, [this](const auto& identifier) { return getDateRange(identifier); });
}

QOVDateRange RuntimeController::getDateRange(const RtInternalIdentifier& identifier) const {
    return stringToDateRange(getString(identifier),
                             findFormat<FormatDefinitionDatumBereich>(meta_, identifier.getName()));
}

QOVDate RuntimeController::getRangeStart(const RtInternalIdentifier& identifier) const {
    const QOVDateRange range = getDateRange(identifier);
    // The flags of the range become those of the date, so the start of an unknown range is an
    // unknown date and not an empty one.
    return {range.getStart(), range.isUnknown(), range.isInvalid()};
}

QOVDate RuntimeController::getRangeEnd(const RtInternalIdentifier& identifier) const {
    const QOVDateRange range = getDateRange(identifier);
    return {range.getEnd(), range.isUnknown(), range.isInvalid()};
}

// Splits the text of one field into two dates at the separator of its format, then parses each as
// a bound. Flags are checked first, as in stringToDate().
QOVDateRange RuntimeController::stringToDateRange(const QOVString& text,
                                                  const FormatDefinitionDatumBereich* format) const {
    if (format == nullptr) {
        return QOVDateRange::empty();
    }
    if (text.isUnknown() || text.isInvalid()) {
        return {DateTime(), DateTime(), text.isUnknown(), text.isInvalid()};
    }
    // One year serves the display, the splitting and the parsing. Different values could place the
    // two ends of a range in different years.
    const int year = meta_.getVZJahr();
    const std::string& pattern = format->getPattern();
    const Darstellung darstellung(meta_.getDezimaltrenner(), parameter_.darstellungsInformation, year);
    return datesAndFormatsToDateRange(
        splitDateRangeValue(text.getText(), format->getTrenner(), pattern, darstellung.useDotSeparatedDates(pattern),
                            year, format->getJahreswechsel()),
        year);
}

QOVDateRange RuntimeController::constructDateRange(const IterationState& state, const FieldReference& start,
                                                   const FieldReference& end) const {
    const QOVString startText = getString(state, start);
    const QOVString endText = getString(state, end);
    // Invalid is tested before unknown, so a range with one invalid and one unknown side is
    // invalid.
    if (startText.isInvalid() || endText.isInvalid()) {
        return QOVDateRange::invalid();
    }
    if (startText.isUnknown() || endText.isUnknown()) {
        return QOVDateRange::unknown();
    }
    const auto first = rangeSide(meta_, start.getName(), startText, DateBoundary::Start, "formatDefStart");
    const auto last = rangeSide(meta_, end.getName(), endText, DateBoundary::End, "formatDefEnd");
    // A side is missing when its partly known date lacks the year. One such side is enough to make
    // the range invalid.
    return first && last ? datesAndFormatsToDateRange({*first, *last}, meta_.getVZJahr()) : QOVDateRange::invalid();
}

// The default year applies to each side by itself. An unparsable side throws std::invalid_argument
// naming "start" or "end", so a returned range carries neither flag.
QOVDateRange RuntimeController::datesAndFormatsToDateRange(const StartAndEnd<DatumMitFormat>& dates, int defaultYear) {
    const DateTime start = rangeBound(dates.start, DateBoundary::Start, defaultYear, "start");
    const DateTime end = rangeBound(dates.end, DateBoundary::End, defaultYear, "end");
    return {start, end, false, false};
}

}  // namespace tolvarrules_54_0
