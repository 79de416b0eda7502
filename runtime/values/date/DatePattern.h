#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on date patterns.
///
/// The components of a pattern are "dd" and "MM" (two digits), "d" and "M" (one or two digits), "yyyy", "HH", "mm"
/// and "ss". "'T'" stands for a literal T, and every character other than y, M, d, H, m and s is a separator.
namespace tolvarrules_54_0 {

/// Whether the character is one of the component letters y, d, M, H, m and s.
bool isComponentLetter(std::string_view character);

/// The separator characters in order, with repetitions, one text each, so that a character of several bytes stays
/// whole: "-", "-", "T", ":", ":" for "yyyy-MM-dd'T'HH:mm:ss".
std::vector<std::string> dateSeparatorChars(std::string_view pattern);

/// One letter for each component, in the order of the pattern: "dMy" for "dd.MM.yyyy".
std::string dateComponentLetters(std::string_view pattern);

/// The first character that is not 'y', 'M' or 'd', with all its bytes, or the empty text when there is none.
std::string getDateSeparator(std::string_view pattern);

/// Whether the pattern has a day and a month but no year.
bool isPatternWithoutYear(std::string_view pattern);

/// The pattern with day and month free of leading zeros: "d.M.yyyy" for "dd.MM.yyyy".
std::string shortDatePattern(std::string_view pattern);

/// The pattern with two-digit day and month: "dd.MM.yyyy" for "d.M.yyyy".
std::string longDatePattern(std::string_view pattern);

/// The number of characters of the pattern without the quotes around literal letters.
int unquotedLength(std::string_view pattern);

constexpr std::string_view monthToken(bool isShort) {
    return isShort ? "M" : "MM";
}

constexpr std::string_view dayToken(bool isShort) {
    return isShort ? "d" : "dd";
}

}  // namespace tolvarrules_54_0
