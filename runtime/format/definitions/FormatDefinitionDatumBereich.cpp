/*
 * Validates, converts and compares date ranges, using the base class for each of the two dates.
 * The base keeps the pattern of a single date, and this class adds the separator and the
 * Jahreswechsel setting. Validation splits the field value at the display separator, reads start
 * and end with readDate, and then checks their order and the lower limits. Errors in one date go
 * through reportDateError with the set for that side, those of the whole range through a local
 * helper.
 */
#include "runtime/format/definitions/FormatDefinitionDatumBereich.h"

#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/values/Utf8.h"
#include "runtime/values/date/DateRangeText.h"

namespace tolvarrules_54_0 {
namespace {

// Start and end share the key and the texts for format and year. Month, leap day and day have
// their own, so that the message can name the side at fault.
constexpr DateErrors kRangeStart{.key = ErrorKey::kDatumBereichFormatFalsch,
                                 .format = FormalErrorId::DatumBereichFormatFalsch,
                                 .year = FormalErrorId::DatumBereichVor1900,
                                 .month = FormalErrorId::DatumBereichStartMonatFalsch,
                                 .leapDay = FormalErrorId::DatumBereichStartKeinSchaltjahr,
                                 .day = FormalErrorId::DatumBereichStartTagFalsch};
constexpr DateErrors kRangeEnd{.key = ErrorKey::kDatumBereichFormatFalsch,
                               .format = FormalErrorId::DatumBereichFormatFalsch,
                               .year = FormalErrorId::DatumBereichVor1900,
                               .month = FormalErrorId::DatumBereichEndeMonatFalsch,
                               .leapDay = FormalErrorId::DatumBereichEndeKeinSchaltjahr,
                               .day = FormalErrorId::DatumBereichEndeTagFalsch};

// "yyyyMMdd" with "-" gives "yyyyMMdd-yyyyMMdd".
std::string rangePattern(std::string_view pattern, std::string_view separator) {
    return std::string(pattern).append(separator).append(pattern);
}

}  // namespace

// Delegates so that the joined pattern is built once and outlives the base constructor, which
// takes it as a view and also needs its length.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDeskriptorDatumBereich& deskriptor)
    : FormatDefinitionDatumBereich(deskriptor, rangePattern(deskriptor.datum.muster, deskriptor.trenner)) {}

// The dates of a range are set to fully known, whatever the descriptor says. The length is counted
// in characters and not in bytes: two dates of 8 and an en dash make 17, although the dash alone
// takes three bytes in UTF-8.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDeskriptorDatumBereich& deskriptor,
                                                           const std::string& wertPattern)
    : FormatDefinitionDatum({.muster = deskriptor.datum.muster,
                             .zusatzPruefung = deskriptor.datum.zusatzPruefung,
                             .teilbekanntheit = Teilbekanntheit::Bekannt},
                            "DatumBereich", wertPattern, static_cast<std::int32_t>(utf8Length(wertPattern))),
      trenner_(deskriptor.trenner),
      jahreswechsel_(deskriptor.jahreswechsel) {}

FormalResult FormatDefinitionDatumBereich::validate(const FeldValidierungsKontext& kontext,
                                                    const IMetaDataValidierung& meta) const {
    const std::string& wert = kontext.getFeldWert();
    const Darstellung& darstellung = kontext.getDarstellung();
    const std::string pattern = darstellung.getDisplayDatePattern(getPattern());
    const std::string separator = darstellung.getDisplayRangeSeparator(trenner_);
    const std::string rangeFormat = toDateFormatText(rangePattern(pattern, separator));
    const auto report = [&](FormalErrorId id, std::string_view key) {
        return reportError(kontext, kRangeFormat, rangeFormat, id, key);
    };

    // Gives the same text as a malformed range but a key of its own, so the missing separator can
    // be told apart.
    if (wert.find(separator) == std::string::npos) {
        return report(FormalErrorId::DatumBereichFormatFalsch, ErrorKey::kDatumBereichTrennerFehlt);
    }
    // Catches a range with one side left out, such as "-20200131", before either side is treated
    // as a date.
    if (const auto texts = splitDateRangeText(wert, separator); texts.start.empty() || texts.end.empty()) {
        return report(FormalErrorId::DatumBereichFormatFalsch, ErrorKey::kDatumBereichFormatFalsch);
    }
    const StartAndEnd<DatumMitFormat> sides = splitDateRangeValue(
        wert, separator, pattern, darstellung.useDotSeparatedDates(getPattern()), meta.getVZJahr(), jahreswechsel_);
    // The start is judged first, so when neither side can be read only the start is reported.
    const DateTime start = readDate(sides.start);
    if (start.is_not_a_date_time()) {
        return reportDateError(sides.start, toDateFormatText(pattern), kontext, rangeFormat, kRangeStart);
    }
    const DateTime end = readDate(sides.end);
    if (end.is_not_a_date_time()) {
        return reportDateError(sides.end, toDateFormatText(pattern), kontext, rangeFormat, kRangeEnd);
    }
    // Equal dates pass, so a range may cover a single day.
    if (end < start) {
        return report(FormalErrorId::DatumBereichNichtGueltig, ErrorKey::kDatumBereichNichtGueltig);
    }
    // Testing the start is enough for this limit and the next, because the check above has made
    // sure that the end is not earlier. Moved before that check, these tests could miss an end
    // that lies too far back.
    if (isRefusedYear(start.date().year())) {
        return report(FormalErrorId::DatumBereichVor1900, ErrorKey::kDatumBereichDatumFalsch);
    }
    if (isBeforeEarliestDay(start)) {
        return report(FormalErrorId::DatumBereichVor1583, ErrorKey::kDatumBereichDatumFalsch);
    }
    return FormalResult::Valid;
}

std::string FormatDefinitionDatumBereich::convert(const std::string& wert, const Darstellung& darstellung,
                                                  bool toDisplay, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return wert;
    }
    // The pattern and separator passed are the internal ones in both directions.
    return toDisplay ? darstellung.internalToDisplayDateRange(wert, getPattern(), trenner_, jahreswechsel_)
                     : darstellung.displayToInternalDateRange(wert, getPattern(), trenner_, jahreswechsel_);
}

// Splits at the internal separator, so both values must be in internal form. "20200101-20200131"
// and "20200101-20201231" compare as 0. The call names the base class because a plain compare
// would come back to this override without end.
int FormatDefinitionDatumBereich::compare(const std::string& left, const std::string& right) const {
    return FormatDefinitionDatum::compare(splitDateRangeText(left, trenner_).start,
                                          splitDateRangeText(right, trenner_).start);
}

}  // namespace tolvarrules_54_0
