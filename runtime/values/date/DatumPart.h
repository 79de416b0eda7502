#pragma once

#include <string_view>

namespace tolvarrules_54_0 {

/// One part of a date: its letter in a pattern, and the text that stands for it in a value when it is unknown.
class DatumPart {
public:
    /// The text behind `placeholder` must outlive the part.
    constexpr DatumPart(char letter, std::string_view placeholder) : letter_(letter), placeholder_(placeholder) {}

    /// The part of the German letter 'J', 'M' or 'T'. Throws `std::runtime_error` for any other character.
    static DatumPart fromLetter(char germanLetter);

    constexpr char getLetter() const { return letter_; }
    constexpr std::string_view getPlaceholder() const { return placeholder_; }

    constexpr bool occursIn(std::string_view pattern) const { return pattern.find(letter_) != std::string_view::npos; }

    constexpr bool operator==(const DatumPart& other) const { return letter_ == other.letter_; }

private:
    char letter_;
    std::string_view placeholder_;
};

inline constexpr DatumPart kYearPart{'y', "0000"};
inline constexpr DatumPart kMonthPart{'M', "00"};
inline constexpr DatumPart kDayPart{'d', "00"};
/// Only serves to recognise patterns with a time of day.
inline constexpr DatumPart kHourPart{'H', "00"};

}  // namespace tolvarrules_54_0
