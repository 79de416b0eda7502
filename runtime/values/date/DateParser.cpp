/*
 * Converts between date texts and date-times under the control of a pattern. Reading first tries
 * plain positions and turns to a cached regular expression when the pattern has separators or
 * one-letter tokens. The numbers found are paired with the pattern's component letters to form a
 * parts list, which becomes a date-time either after a validity check or directly through Boost.
 * Writing runs the other way, from parts to padded text with the pattern's separators. One token
 * table serves both ways of reading and the lookup of the part for a letter, so its order matters
 * to all of them.
 */
#include "runtime/values/date/DateParser.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/values/PatternCache.h"
#include "runtime/values/PatternMatcher.h"
#include "runtime/values/RtString.h"
#include "runtime/values/Utf8.h"
#include "runtime/values/date/Calendar.h"
#include "runtime/values/date/DatePattern.h"

namespace tolvarrules_54_0 {
namespace {

using Numbers = std::vector<std::uint16_t>;

struct Token {
    std::string_view letters;
    std::string_view expression;
    DatumPartsList::Number DatumPartsList::*part;
    /// The highest number that the expression admits.
    int limit;

    // A one-letter token takes one or two digits, so the positions after it depend on the text.
    constexpr bool hasFixedWidth() const { return letters.size() > 1; }
};

// A long token stands before its short form, which would otherwise match it twice.
constexpr Token kTokens[] = {
    {"yyyy", "([0-9]{4})", &DatumPartsList::year, 9999}, {"MM", "([0-1][0-9])", &DatumPartsList::month, 19},
    {"M", "([0-1]?[0-9])", &DatumPartsList::month, 19},  {"dd", "([0-3][0-9])", &DatumPartsList::day, 39},
    {"d", "([0-3]?[0-9])", &DatumPartsList::day, 39},    {"HH", "([0-2][0-9])", &DatumPartsList::hour, 29},
    {"mm", "([0-5][0-9])", &DatumPartsList::minute, 59}, {"ss", "([0-5][0-9])", &DatumPartsList::second, 59},
};

/// The token that the text starts with, or null.
const Token* leadingToken(std::string_view text) {
    // Takes the first hit in table order, so "MM" is found before "M" and consumed whole.
    const Token* token = std::ranges::find_if(kTokens, [text](const Token& t) { return text.starts_with(t.letters); });
    return token == std::end(kTokens) ? nullptr : token;
}

/// `letter` must come from `dateComponentLetters`.
DatumPartsList::Number DatumPartsList::*partOfLetter(char letter) {
    // The long and the short token of a letter share one member, so the first hit serves both. A
    // letter outside the table would dereference the end.
    return std::ranges::find(kTokens, letter, [](const Token& token) { return token.letters.front(); })->part;
}

/// The value of a component's text; nothing when it holds anything but digits.
std::optional<std::uint16_t> readDigits(std::string_view text) {
    // The empty text gives 0. The cast below is lossless only for short input; the callers pass
    // four digits at most.
    int number = 0;
    for (const char character : text) {
        if (character < '0' || character > '9') {
            return std::nullopt;
        }
        number = number * 10 + (character - '0');
    }
    return static_cast<std::uint16_t>(number);
}

/// Reads a pattern of nothing but fixed-width components, as the dates of every block have it, by position. That
/// gives the numbers of `extractByExpression` at a fraction of its cost. Answers nothing for any other pattern.
std::optional<Numbers> extractByPosition(std::string_view text, std::string_view pattern) {
    Numbers numbers;
    // The narrowest token accepted here has two letters, so this capacity is never exceeded.
    numbers.reserve(pattern.size() / 2);
    // A misfit does not end the loop, because a later separator or short token must still hand the
    // pattern over to the expression. An empty list means "does not fit", while nothing means "not
    // decided here".
    bool fits = text.size() == pattern.size();
    for (std::size_t position = 0; position < pattern.size();) {
        const Token* token = leadingToken(pattern.substr(position));
        if (token == nullptr || !token->hasFixedWidth()) {
            return std::nullopt;
        }
        // The slice is taken only while `fits` holds. Text and pattern then have equal length,
        // which keeps `substr` in range.
        const auto number = fits ? readDigits(text.substr(position, token->letters.size())) : std::nullopt;
        // The limit replaces the digit classes of the expression: under "MM", 19 passes and 20
        // does not. Whether the month exists is judged later.
        if (number && *number <= token->limit) {
            numbers.push_back(*number);
        } else {
            fits = false;
        }
        position += token->letters.size();
    }
    return fits ? std::move(numbers) : Numbers{};
}

Numbers extractByExpression(std::string_view text, std::string_view pattern) {
    PatternMatcher matcher(buildDatePatternRegex(pattern), text);
    if (!matcher.matches()) {
        return {};
    }
    // A separator's group accepts any character, so the groups that are not numbers are compared
    // with the pattern's separators in order. "31/12" matches the expression for "dd.MM" but fails
    // here, since "/" is not ".".
    const std::vector<std::string> separators = dateSeparatorChars(pattern);
    std::size_t separatorsSeen = 0;
    Numbers numbers;
    for (std::size_t index = 1; index < matcher.groupCount(); ++index) {
        const std::string group = matcher.group(index);
        if (const auto number = readDigits(group)) {
            numbers.push_back(*number);
        } else if (separatorsSeen < separators.size() && group == separators[separatorsSeen]) {
            ++separatorsSeen;
        } else {
            return {};
        }
    }
    return numbers;
}

// Sets all six parts, so every letter finds a value when formatting. Fractions of a second are
// dropped.
DatumPartsList dateTimeToParts(const DateTime& dateTime) {
    const auto date = dateTime.date().year_month_day();
    const auto time = dateTime.time_of_day();
    return {.day = date.day.as_number(),
            .month = date.month.as_number(),
            .year = static_cast<std::uint16_t>(date.year),
            .hour = static_cast<std::uint16_t>(time.hours()),
            .minute = static_cast<std::uint16_t>(time.minutes()),
            .second = static_cast<std::uint16_t>(time.seconds())};
}

std::string formatWithoutComponents(const DateTime& dateTime, std::string_view separator) {
    const auto date = dateTime.date().year_month_day();
    return RtString::join({std::to_string(date.day), std::to_string(date.month), std::to_string(date.year)}, separator);
}

// Puts the separator with a component's index after that component and none after the last one;
// `formatDate` adds a trailing separator.
std::string formatComponents(const DateTime& dateTime, std::string_view letters,
                             const std::vector<std::string>& separators) {
    const DatumPartsList parts = dateTimeToParts(dateTime);
    std::string text;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        // Padding to two digits is enough for the year as well, since Boost's calendar starts at
        // 1400.
        const int number = (parts.*partOfLetter(letters[index])).value_or(0);
        if (number < 10) {
            text += '0';
        }
        text += std::to_string(number);
        if (index + 1 < letters.size() && index < separators.size()) {
            text += separators[index];
        }
    }
    return text;
}

}  // namespace

const CompiledPattern& buildDatePatternRegex(std::string_view pattern) {
    // A group per separator character, which may take several bytes.
    std::string expression;
    // Unquotes as `dateSeparatorChars` does, so that each "(.)" has its counterpart in that list.
    const std::string unquoted = RtString::replaceAll(pattern, "'T'", "T");
    for (const std::string_view character : utf8Characters(unquoted)) {
        expression += isComponentLetter(character) ? character : "(.)";
    }
    // Replacing in table order turns "d(.)M" into "([0-3]?[0-9])(.)([0-1]?[0-9])". The inserted
    // expressions contain no component letters, so later tokens cannot hit them.
    for (const Token& token : kTokens) {
        expression = RtString::replaceAll(expression, token.letters, token.expression);
    }
    return getCachedPattern(expression);
}

std::vector<std::uint16_t> extractDateNumbers(const DatumMitFormat& datum) {
    // An empty list from the reading by position is final; only the absence of a list leads to the
    // slower expression.
    std::optional<Numbers> numbers = extractByPosition(datum.wert, datum.format);
    return numbers ? std::move(*numbers) : extractByExpression(datum.wert, datum.format);
}

DatumPartsList buildDatumPartsList(const DatumMitFormat& datum) {
    const std::string letters = dateComponentLetters(datum.format);
    const Numbers numbers = extractDateNumbers(datum);
    DatumPartsList parts;
    // Equal counts are what ties each number to its letter. Under "dd.MM" the text "31512" yields
    // 31, 5 and 12, because a digit in a separator's place reads as a number; two letters face
    // three numbers and the list stays empty. A component that occurs twice in the pattern fails
    // in the same way.
    if (numbers.size() == letters.size()) {
        for (std::size_t index = 0; index < letters.size(); ++index) {
            parts.*partOfLetter(letters[index]) = numbers[index];
        }
    }
    return parts;
}

DatumPartsList requireDatumPartsList(const DatumMitFormat& datum) {
    const DatumPartsList parts = buildDatumPartsList(datum);
    // A pattern without components ends here too, as it can set no part.
    if (parts.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    return parts;
}

bool hasDateParts(const DatumMitFormat& datum) {
    return !buildDatumPartsList(datum).empty();
}

bool isDatumPartsListValid(const DatumPartsList& parts) {
    // The defaults equal those of `partsToDateTime`, so the date judged is the date that would be
    // built. A day alone is tried against January, so 31 passes.
    const int year = parts.year.value_or(kEpochYear);
    return year >= kMinYear && year <= kMaxYear && isDayValid(parts.day.value_or(1), parts.month.value_or(1), year) &&
           isTimeValid(parts.hour.value_or(0), parts.minute.value_or(0), parts.second.value_or(0));
}

DateTime partsToDateTime(const DatumPartsList& parts) {
    // Each conversion checks its own range, and the `date` constructor then rejects combinations
    // such as 31 April. The time is not checked: hour 29 becomes 05:00 on the next day.
    const boost::gregorian::greg_day day = parts.day.value_or(1);
    const boost::gregorian::greg_month month = parts.month.value_or(1);
    const boost::gregorian::greg_year year = parts.year.value_or(kEpochYear);
    const boost::posix_time::time_duration time(parts.hour.value_or(0), parts.minute.value_or(0),
                                                parts.second.value_or(0));
    return {boost::gregorian::date(year, month, day), time};
}

DateTime parseDateOrThrow(const DatumMitFormat& datum) {
    const DatumPartsList parts = requireDatumPartsList(datum);
    // Checking before the conversion keeps Boost's `std::out_of_range` away from callers. That
    // type is no `std::runtime_error`, so the handler in `rangeWrapsYearEnd` would not catch it.
    if (!isDatumPartsListValid(parts)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return partsToDateTime(parts);
}

DateTime toDateTime(const DatumMitFormat& datum) {
    return partsToDateTime(requireDatumPartsList(datum));
}

std::optional<DateTime> readPlainYear(std::string_view text) {
    // The fixed length of four keeps the number at 9999 or below.
    const auto year = text.size() == kPlainYearPattern.size() ? readDigits(text) : std::nullopt;
    if (!year || *year < kMinYear || *year > kMaxYear) {
        return std::nullopt;
    }
    return makeDate(1, 1, *year);
}

std::string formatDate(const DateTime& dateTime, std::string_view pattern) {
    // Infinite date-times are special as well and are refused along with missing ones, as they
    // have no calendar fields to write.
    if (dateTime.is_special()) {
        throw std::invalid_argument("formatDate() called without a date.");
    }
    const std::string letters = dateComponentLetters(pattern);
    const std::vector<std::string> separators = dateSeparatorChars(pattern);
    std::string text = letters.empty() ? formatWithoutComponents(dateTime, separators.empty() ? "" : separators.front())
                                       : formatComponents(dateTime, letters, separators);
    // Completes patterns such as "dd.MM.": the components give "31.12", and the last "." is added
    // here.
    if (!separators.empty() && pattern.ends_with(separators.back())) {
        text += separators.back();
    }
    return text;
}

}  // namespace tolvarrules_54_0
