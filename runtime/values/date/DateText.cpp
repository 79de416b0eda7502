/*
 * Validates fixed-width date texts by cutting out the slice under each pattern token and checking
 * the resulting day, month and year together. Two-digit years are first placed in a century
 * relative to the current German year. The slices rely on text and pattern having the same length,
 * which `isValidDateText` establishes before anything is read.
 */
#include "runtime/values/date/DateText.h"

#include <charconv>
#include <optional>

#include "runtime/values/date/Calendar.h"
#include "runtime/values/date/GermanTime.h"

namespace tolvarrules_54_0 {
namespace {

constexpr int kNoYear = -1;

bool contains(std::string_view pattern, std::string_view token) {
    return pattern.find(token) != std::string_view::npos;
}

/// The optionally signed integer that fills the text under the token, which must occur in the pattern.
std::optional<int> readToken(std::string_view text, std::string_view pattern, std::string_view token) {
    std::string_view slice = text.substr(pattern.find(token), token.size());
    // `std::from_chars` accepts a minus but no plus, so one plus is removed. "+-" stays and fails,
    // instead of passing as a negative number.
    if (slice.starts_with('+') && !slice.starts_with("+-")) {
        slice.remove_prefix(1);
    }
    int number = 0;
    const char* const end = slice.data() + slice.size();
    const auto [stop, error] = std::from_chars(slice.data(), end, number);
    // Digits must fill the slice: "1." stops early and is refused.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return number;
}

/// The year, `kNoYear` when the pattern has none, or nothing when it cannot be read.
std::optional<int> readYear(std::string_view text, std::string_view pattern) {
    // Must come before the test for "yy", which "yyyy" also contains.
    if (contains(pattern, "yyyy")) {
        return readToken(text, pattern, "yyyy");
    }
    if (!contains(pattern, "yy")) {
        return kNoYear;
    }
    const std::optional<int> twoDigitYear = readToken(text, pattern, "yy");
    // The text "-1" would read as the marker for a missing year.
    if (!twoDigitYear || *twoDigitYear == kNoYear) {
        return std::nullopt;
    }
    return completeTwoDigitYear(*twoDigitYear);
}

}  // namespace

int completeTwoDigitYear(int twoDigitYear) {
    const int currentYear = currentGermanYear();
    const int inThisCentury = currentYear / 100 * 100 + twoDigitYear;
    // In 2024, 24 gives 2024, while 25 gives 2025, which is too late and becomes 1925.
    return inThisCentury <= currentYear ? inThisCentury : inThisCentury - 100;
}

bool isValidDateText(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    const std::optional<int> year = readYear(text, pattern);
    if (!year) {
        return false;
    }
    const bool hasDay = contains(pattern, "dd");
    // Without a month only a year may stand alone; it has already been read above.
    if (!contains(pattern, "MM")) {
        return !hasDay && contains(pattern, "yy");
    }
    const std::optional<int> month = readToken(text, pattern, "MM");
    const std::optional<int> day = hasDay ? readToken(text, pattern, "dd") : 1;
    return day && month && isDayValid(*day, *month, *year);
}

}  // namespace tolvarrules_54_0
