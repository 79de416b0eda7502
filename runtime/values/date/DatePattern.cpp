/*
 * Takes date patterns apart into component letters and separator characters, and rewrites them
 * between short and long forms. The letter list and the separator list are built independently,
 * and readers and writers combine them by index, so both must keep the pattern's order. A letter
 * counts as a component only where `findComponent` places it.
 */
#include "runtime/values/date/DatePattern.h"

#include "runtime/values/RtString.h"
#include "runtime/values/Utf8.h"
#include "runtime/values/date/DatumPart.h"

namespace tolvarrules_54_0 {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kComponentLetters = "ydMHms";

/// Where the component of a letter begins in the pattern; `npos` when the letter forms none.
std::size_t findComponent(std::string_view pattern, char letter) {
    // The long form wins even when a short one stands earlier: for "d.dd" the day begins at 2.
    switch (letter) {
    case 'd':
        return pattern.find("dd") != npos ? pattern.find("dd") : pattern.find('d');
    case 'M':
        return pattern.find("MM") != npos ? pattern.find("MM") : pattern.find('M');
    case 'y':
        return pattern.find("yyyy");
    case 'H':
        return pattern.find("HH");
    case 'm':
        return pattern.find("mm");
    case 's':
        return pattern.find("ss");
    default:
        return npos;
    }
}

std::string withLongToken(std::string_view pattern, std::string_view shortToken, std::string_view longToken) {
    // Without this test the "d" inside "dd" would be replaced too and give "dddd".
    return pattern.find(longToken) != npos ? std::string(pattern)
                                           : RtString::replaceAll(pattern, shortToken, longToken);
}

}  // namespace

bool isComponentLetter(std::string_view character) {
    return character.size() == 1 && kComponentLetters.find(character.front()) != npos;
}

std::vector<std::string> dateSeparatorChars(std::string_view pattern) {
    const std::string unquoted = RtString::replaceAll(pattern, "'T'", "T");
    std::vector<std::string> separators;
    for (const std::string_view character : utf8Characters(unquoted)) {
        if (!isComponentLetter(character)) {
            separators.emplace_back(character);
        }
    }
    return separators;
}

std::string dateComponentLetters(std::string_view pattern) {
    std::string letters;
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        // Only the first position of a component matches, so "dd" adds one letter. A lone "H" or
        // "yy" adds none, although `isComponentLetter` still keeps it out of the separators.
        if (findComponent(pattern, pattern[position]) == position) {
            letters += pattern[position];
        }
    }
    return letters;
}

std::string getDateSeparator(std::string_view pattern) {
    // Time letters are not skipped, so "HH:mm" gives "H".
    const std::size_t position = pattern.find_first_not_of("Mdy");
    return position == npos ? std::string() : std::string(utf8CharacterAt(pattern, position));
}

bool isPatternWithoutYear(std::string_view pattern) {
    // Looks for single letters, so "yy" already counts as a year here.
    return !kYearPart.occursIn(pattern) && kDayPart.occursIn(pattern) && kMonthPart.occursIn(pattern);
}

std::string shortDatePattern(std::string_view pattern) {
    return RtString::replaceAll(RtString::replaceAll(pattern, "dd", "d"), "MM", "M");
}

std::string longDatePattern(std::string_view pattern) {
    return withLongToken(withLongToken(pattern, "d", "dd"), "M", "MM");
}

int unquotedLength(std::string_view pattern) {
    // "yyyy-MM-dd'T'HH:mm:ss" gives 19, the length of a text written in it.
    return static_cast<int>(utf8Length(RtString::replaceAll(pattern, "'", "")));
}

}  // namespace tolvarrules_54_0
