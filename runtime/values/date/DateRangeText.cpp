/*
 * Splits a range text into two sides and gives each side that names no year a suitable one. The
 * texts are split first, then both are compared within one common year to see whether the range
 * crosses New Year, and finally each side is completed with the year chosen for it.
 */
#include "runtime/values/date/DateRangeText.h"

#include <stdexcept>

#include "runtime/values/Utf8.h"
#include "runtime/values/date/DateCompletion.h"
#include "runtime/values/date/DateParser.h"

namespace tolvarrules_54_0 {
namespace {

DatumMitFormat completedSide(std::string_view text, std::string_view pattern, bool align, int year) {
    // `completeDate` may extend the side's own format, so the original pattern is passed
    // separately.
    DatumMitFormat side{std::string(text), std::string(pattern)};
    completeDate(side, pattern, align, year);
    return side;
}

}  // namespace

StartAndEnd<std::string> splitDateRangeText(std::string_view value, std::string_view separator) {
    if (separator.empty()) {
        // Half of the characters, which may take several bytes each.
        std::size_t middle = 0;
        // Advances by whole characters so that none is cut apart. An odd count leaves the extra
        // character to the end: five split into two and three.
        for (std::size_t characters = utf8Length(value) / 2; characters > 0; --characters) {
            middle += utf8CharacterAt(value, middle).size();
        }
        return {std::string(value.substr(0, middle)), std::string(value.substr(middle))};
    }
    const std::size_t position = value.find(separator);
    if (position == std::string_view::npos) {
        return {std::string(value), std::string(value)};
    }
    // A separator of one character may still take several bytes.
    return {std::string(value.substr(0, position)), std::string(value.substr(position + separator.size()))};
}

bool rangeWrapsYearEnd(std::string_view start, std::string_view end, std::string_view pattern, bool align,
                       Jahreswechsel rule) {
    // In a leap year every day and month can be read.
    constexpr int kLeapYear = 2000;
    if (rule == Jahreswechsel::None) {
        return false;
    }
    try {
        // "01.10" to "31.03" wraps, because in one year March lies before October. Equal dates do
        // not wrap.
        return parseDateOrThrow(completedSide(end, pattern, align, kLeapYear)) <
               parseDateOrThrow(completedSide(start, pattern, align, kLeapYear));
    } catch (const std::runtime_error&) {
        // An unreadable side counts as no wrap, so both sides keep the given year and the text is
        // passed on as it is.
        return false;
    }
}

StartAndEnd<int> rangeDefaultYears(std::string_view pattern, const StartAndEnd<std::string>& texts, Jahreswechsel rule,
                                   int year, bool align) {
    if (!rangeWrapsYearEnd(texts.start, texts.end, pattern, align, rule)) {
        return {year, year};
    }
    // For 2024 a wrapping range gets 2023 and 2024, or 2024 and 2025, depending on the rule.
    return {rule == Jahreswechsel::StartInPrecedingYear ? year - 1 : year,
            rule == Jahreswechsel::EndInFollowingYear ? year + 1 : year};
}

StartAndEnd<DatumMitFormat> splitDateRangeValue(std::string_view value, std::string_view separator,
                                                std::string_view pattern, bool align, int year, Jahreswechsel rule) {
    const StartAndEnd<std::string> texts = splitDateRangeText(value, separator);
    const StartAndEnd<int> years = rangeDefaultYears(pattern, texts, rule, year, align);
    // Completes the raw texts afresh, since the copies used for the comparison carried the leap
    // year.
    return {completedSide(texts.start, pattern, align, years.start),
            completedSide(texts.end, pattern, align, years.end)};
}

}  // namespace tolvarrules_54_0
