/*
 * Validates, converts and compares single date values, and words the errors for them. Validation
 * completes the field value under the display pattern, checks and fills unknown parts where the
 * format allows them, reads the date and then applies the limits on year and day. If reading
 * fails, reportDateError takes the parts apart once more to find the reason. The DateErrors passed
 * to it decide the wording, which lets the range format reuse the same steps for its start and its
 * end.
 */
#include "runtime/format/definitions/FormatDefinitionDatum.h"

#include <vector>

#include "runtime/format/FormalError.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/data/ValidationLogger.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/values/RtString.h"
#include "runtime/values/date/DateCompletion.h"
#include "runtime/values/date/DateParser.h"
#include "runtime/values/date/DatePattern.h"
#include "runtime/values/date/TeilbekanntesDatum.h"

namespace tolvarrules_54_0 {
namespace {

// Stands in the message texts where the expected pattern is to appear.
constexpr std::string_view kDateFormat = "<dateFormat>";

/// The earliest year under the additional check.
constexpr int kEarliestYear = 1900;
/// The Julian day number of 16 October 1583.
constexpr unsigned kEarliestDayNumber = 2'299'527;

constexpr DateErrors kSingleDate{.key = ErrorKey::kDatumFormatFalsch,
                                 .format = FormalErrorId::DatumFormatFalsch,
                                 .year = FormalErrorId::DatumVor1900,
                                 .month = FormalErrorId::DatumMonatFalsch,
                                 .leapDay = FormalErrorId::DatumKeinSchaltjahr,
                                 .day = FormalErrorId::DatumTagFalsch};

// Swaps letters one for one and so keeps the length: "yyyyMMdd" becomes "JJJJMMTT". M is the same
// in both languages.
std::string toGermanLetters(std::string_view pattern) {
    return RtString::replaceChar(RtString::replaceChar(pattern, 'd', 'T'), 'y', 'J');
}

// With nothing but digits, find_first_not_of gives npos and the whole text is kept. "12 10:30"
// gives "12", and a text that starts with another character gives an empty view.
std::string_view leadingDigits(std::string_view text) {
    return text.substr(0, text.find_first_not_of("0123456789"));
}

/// 0 when the pattern lacks the part. A time of day may follow it in the same segment.
std::int32_t readPart(const DatumMitFormat& datum, const DatumPart& part) {
    return RtString::toInt(leadingDigits(getDatePartText(datum, part)));
}

// Yields 1 when left is later, -1 when it is earlier and 0 when both mean the same moment. For 1
// January 2020 against 31 December 2019 this is 1 - 0 = 1.
int compareDateTexts(const std::string& pattern, const std::string& left, const std::string& right) {
    const DateTime first = latestPossibleDate({left, pattern});
    const DateTime second = latestPossibleDate({right, pattern});
    return int{second < first} - int{first < second};
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const FormatDeskriptorDatum& deskriptor)
    : FormatDefinitionDatum(deskriptor, "Datum", deskriptor.muster, unquotedLength(deskriptor.muster)) {}

// For a range, wertPattern covers two dates while pattern_ keeps the pattern of one, because
// reading and comparing handle one date at a time. Both length properties get the same number, as
// the pattern fixes the length.
FormatDefinitionDatum::FormatDefinitionDatum(const FormatDeskriptorDatum& deskriptor, std::string_view feldtyp,
                                             std::string_view wertPattern, std::int32_t laenge)
    : pattern_(deskriptor.muster),
      zusatzPruefung_(deskriptor.zusatzPruefung),
      teilbekanntheit_(deskriptor.teilbekanntheit) {
    properties_.add(KEY_Feldtyp, std::string(feldtyp));
    properties_.add(KEY_Format, toGermanLetters(wertPattern));
    properties_.add(KEY_MinLaenge, laenge);
    properties_.add(KEY_MaxLaenge, laenge);
}

FormalResult FormatDefinitionDatum::validate(const FeldValidierungsKontext& kontext,
                                             const IMetaDataValidierung& meta) const {
    // The message carries ### where the value would stand, so the field's content does not reach
    // the log.
    if (kontext.getLogger().isDebugEnabled()) {
        kontext.getLogger().debug("Validiere Datum <###> .");
    }
    const Darstellung& darstellung = kontext.getDarstellung();
    const std::string pattern = darstellung.getDisplayDatePattern(pattern_);
    DatumMitFormat datum{kontext.getFeldWert(), pattern};
    // Works on datum in place. It has to run before the checks below, which look at the completed
    // value.
    completeDate(datum, pattern_, darstellung.useDotSeparatedDates(pattern_), meta.getVZJahr());
    // The check must precede the filling, since filled parts no longer show that they were
    // unknown. The list of filled parts is demanded by the call and not used here.
    if (isTeilbekannt()) {
        if (const FormalResult result = validateTeilbekanntheit(datum, kontext, pattern);
            result != FormalResult::Valid) {
            return result;
        }
        std::vector<DatumPart> filled;
        fillUnknownDateParts(datum, filled);
    }
    const DateTime date = readDate(datum);
    if (date.is_not_a_date_time()) {
        return reportDateError(datum, toDateFormatText(pattern), kontext, {}, kSingleDate);
    }
    // Comes before the limit of 1583 and so decides the message when both apply: a date in 1500 is
    // reported as before 1900 with the additional check, and as before 1583 without it.
    if (isRefusedYear(date.date().year())) {
        return reportError(kontext, kDateFormat, toDateFormatText(pattern), FormalErrorId::DatumVor1900,
                           ErrorKey::kDatumFalsch);
    }
    if (isBeforeEarliestDay(date)) {
        return reportError(kontext, kDateFormat, toDateFormatText(pattern), FormalErrorId::DatumVor1583,
                           ErrorKey::kDatumFalsch);
    }
    return FormalResult::Valid;
}

FormalResult FormatDefinitionDatum::validateTeilbekanntheit(const DatumMitFormat& datum,
                                                            const FeldValidierungsKontext& kontext,
                                                            std::string_view pattern) const {
    // The parts can be examined only if the value matches its pattern, so a mismatch ends here as
    // a format error.
    if (!hasDateParts(datum)) {
        return reportError(kontext, kDateFormat, toDateFormatText(pattern), FormalErrorId::DatumFormatFalsch,
                           ErrorKey::kDatumFormatFalsch);
    }
    // The result is cast straight to FormalErrorId, so the values that checkTeilbekanntheit
    // returns must agree with that enumeration.
    const auto id = static_cast<FormalErrorId>(checkTeilbekanntheit(datum, teilbekanntheit_));
    return id == FormalErrorId::None ? FormalResult::Valid
                                     : reportFormalError(ErrorKey::kDatumFalsch, getFormalErrorText(id), kontext);
}

std::string FormatDefinitionDatum::convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                                           const IDefdatenSteuernummer* /*defdaten*/) const {
    // An empty value holds no date. It is passed through here because the conversions below throw
    // for such a value.
    if (wert.empty()) {
        return wert;
    }
    return toDisplay ? darstellung.internalToDisplayDate(wert, pattern_, isTeilbekannt())
                     : darstellung.displayToInternalDate(wert, pattern_, isTeilbekannt());
}

int FormatDefinitionDatum::compare(const std::string& left, const std::string& right) const {
    return compareDateTexts(pattern_, left, right);
}

// Starts from the short pattern because each d and M is doubled here; "dd" would turn into "TTTT".
// "d.M.yyyy" becomes "TT.M.yyyy", then "TT.M.JJJJ", then "TT.MM.JJJJ". The letter a has to come
// last, or the step for M would also double the M in "AM/PM".
std::string FormatDefinitionDatum::toDateFormatText(std::string_view pattern) {
    std::string text = RtString::replaceAll(shortDatePattern(pattern), "d", "TT");
    text = RtString::replaceChar(text, 'y', 'J');
    text = RtString::replaceAll(text, "M", "MM");
    return RtString::replaceAll(text, "a", "AM/PM");
}

// The order of the tests matters: partsToDateTime is reached only with parts that exist and have
// passed the validity check. In the other cases the default DateTime stands for failure.
DateTime FormatDefinitionDatum::readDate(const DatumMitFormat& datum) {
    const DatumPartsList parts = buildDatumPartsList(datum);
    return !parts.empty() && isDatumPartsListValid(parts) ? partsToDateTime(parts) : DateTime();
}

// The limit itself is accepted: 2299527 passes, and 2299526, the day before, is refused. The time
// of day plays no part.
bool FormatDefinitionDatum::isBeforeEarliestDay(const DateTime& date) {
    return date.date().day_number() < kEarliestDayNumber;
}

bool FormatDefinitionDatum::isRefusedYear(int year) const {
    return zusatzPruefung_ && year < kEarliestYear;
}

FormalResult FormatDefinitionDatum::reportError(const FeldValidierungsKontext& kontext, std::string_view placeholder,
                                                std::string_view value, FormalErrorId id, std::string_view key) {
    return reportErrorWithParams(kontext, {{placeholder, value}}, id, key);
}

// Replaces the placeholders in the order given, so a later one would also be found inside a value
// inserted earlier. Param holds only views, so the strings behind them must last until the call
// returns, as the temporaries in reportDateError do.
FormalResult FormatDefinitionDatum::reportErrorWithParams(const FeldValidierungsKontext& kontext,
                                                          std::initializer_list<Param> params, FormalErrorId id,
                                                          std::string_view key) {
    std::string text = getFormalErrorText(id);
    for (const Param& param : params) {
        text = RtString::replaceAll(text, param.placeholder, param.value);
    }
    return reportFormalError(key, text, kontext);
}

FormalResult FormatDefinitionDatum::reportDateError(const DatumMitFormat& datum, std::string_view dateFormat,
                                                    const FeldValidierungsKontext& kontext,
                                                    std::string_view rangeFormat, const DateErrors& errors) const {
    // A value that does not match its pattern leaves all three numbers at 0, which leads to the
    // format error below.
    const bool fits = hasDateParts(datum);
    const std::int32_t day = fits ? readPart(datum, kDayPart) : 0;
    const std::int32_t month = fits ? readPart(datum, kMonthPart) : 0;
    const std::int32_t year = fits ? readPart(datum, kYearPart) : 0;

    // The day is blamed when no other reason fits, as for 31 April. Since the date is known to be
    // unreadable, 29 February can only mean that the year is no leap year, whereas 30 February
    // stays a wrong day. The first match wins, so a refused year hides a month of 13.
    FormalErrorId id = errors.day;
    if (day == 0 || month == 0 || year == 0) {
        id = errors.format;
    } else if (isRefusedYear(year)) {
        id = errors.year;
    } else if (month > boost::gregorian::Dec) {
        id = errors.month;
    } else if (day == 29 && month == boost::gregorian::Feb) {
        id = errors.leapDay;
    }
    // Each text takes the few of these that it needs.
    return reportErrorWithParams(kontext,
                                 {{kDateFormat, dateFormat},
                                  {kRangeFormat, rangeFormat},
                                  {"<dateStringDay>", intToText(day)},
                                  {"<dateStringMonth>", intToText(month)},
                                  {"<dateStringYear>", intToText(year)},
                                  {"<dateString>", datum.wert}},
                                 id, errors.key);
}

}  // namespace tolvarrules_54_0
