/*
 * Prints single dates and date ranges and derives their Kennzahl texts. A single date is
 * rearranged by its field's format, with the year taken from the context where the value has none.
 * A range is printed unchanged, and only its Kennzahl text is computed. Both work on character
 * positions and do not check whether the value is a real date.
 */
#include "comp/veskqov2/print/formatters/DatumFormatter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace vesk::print2::businesslogic::formatter {
namespace {

/// The fields whose Kennzahl covers the assessment year only.
constexpr std::array<std::string_view, 3> kYearBoundFields = {"/0500703", "/0501903", "/0503903"};
// The lengths are counted from the patterns: 21 characters with separators, 16 digits without.
constexpr std::size_t kRangeLength = std::string_view("TT.MM.JJJJ-TT.MM.JJJJ").size();
constexpr std::size_t kRangeDigits = std::string_view("TTMMJJJJTTMMJJJJ").size();

std::string printDate(const std::string& value, std::string_view pattern, const std::string& year) {
    // Below this length the slices taken further down would be incomplete.
    if (util::utf8str::codePointLength(value) < pattern.size()) {
        return value;
    }
    const auto part = [&value](std::size_t start, std::size_t count) {
        return util::leftChars(util::dropLeftChars(value, start), count);
    };
    if (pattern == "MM") {
        return value + '.' + year;
    }
    if (pattern == "TTMM") {
        return part(0, 2) + '.' + part(2, 2) + '.';
    }
    if (pattern == "TT.MM.") {
        return value + year;
    }
    // "20241224" is cut into "24" from position 6, "12" from position 4 and "2024" from position
    // 0.
    if (pattern == "JJJJMMTT") {
        return part(6, 2) + '.' + part(4, 2) + '.' + part(0, 4);
    }
    return value;
}

bool isYearBound(const DataField& field) {
    return std::ranges::any_of(kYearBoundFields,
                               [&field](std::string_view ending) { return field.getKennung().ends_with(ending); });
}

/// Turns "TTMMJJJJTTMMJJJJ" into the "TTMMTTMM" of its part in the year.
std::string clipToYear(const std::string& digits, const std::string& year) {
    // The caller must pass at least 16 digits. Years of four digits can be compared as text,
    // because their order is then the same as that of the numbers.
    const std::string startYear = digits.substr(4, 4);
    const std::string endYear = digits.substr(12, 4);
    if ((startYear < year && endYear < year) || (startYear > year && endYear > year)) {
        return "keinWert";
    }
    // An end outside the year moves to the year's first or last day. For 2024, "1511202320022024"
    // starts too early and gives "0101" and "2002", so "01012002".
    const std::string start = startYear < year ? "0101" : digits.substr(0, 4);
    const std::string end = endYear > year ? "3112" : digits.substr(8, 4);
    return start + end;
}

}  // namespace

std::string DatumFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string& value = context.dataField.getWert();
    const std::string& pattern = context.dataField.getFormat();
    std::string text = printDate(value, pattern, context.veranlagungszeitraum);
    if (pattern == "MM") {
        setKennzahlText(kennzahlText, text);
    } else if (pattern == "TTMM" || pattern == "JJJJMMTT") {
        setKennzahlText(kennzahlText, {});
    } else {
        // The digits come from the value and not from the print text, so the year added for
        // "TT.MM." stays out.
        setKennzahlText(kennzahlText, util::removeNonDigits(value));
    }
    return text;
}

std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string& value = context.dataField.getWert();
    if (kennzahlText != nullptr) {
        const std::string digits = util::removeNonDigits(value);
        // The digit count is checked too, because clipToYear reads up to the sixteenth digit. A
        // value of any other shape gives all its digits, even in a year-bound field.
        const bool clip =
            value.size() == kRangeLength && digits.size() >= kRangeDigits && isYearBound(context.dataField);
        *kennzahlText = clip ? clipToYear(digits, context.veranlagungszeitraum) : digits;
    }
    return value;
}

}  // namespace vesk::print2::businesslogic::formatter
