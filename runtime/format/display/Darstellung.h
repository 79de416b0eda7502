#pragma once

#include <string>
#include <string_view>

#include "runtime/format/display/DarstellungsInformation.h"
#include "runtime/format/display/DatumsDarstellung.h"
#include "runtime/format/display/UngueltigeDarstellungsInformationException.h"
#include "runtime/values/date/Jahreswechsel.h"

namespace tolvarrules_54_0 {

/// How values are displayed in one check run or one conversion: the settings of a store, read and checked once.
/// Immutable, and independent of the store afterwards. Over an empty store the display form is the internal form,
/// and construction allocates nothing.
///
/// A `pattern` or `separator` parameter is always the internal one of the field's format.
class Darstellung {
public:
    /// `defaultYear` completes dates that have no year.
    /// Throws `UngueltigeDarstellungsInformationException` for the first setting that is not allowed.
    Darstellung(char internerDezimalTrenner, DarstellungsInformation information, int defaultYear);

    /// These three answer "null" for an absent setting.
    const std::string& getWert(std::string_view key) const { return information_.getWert(key); }
    const std::string& getWertWahr() const { return getWert(kWertWahr); }
    const std::string& getWertFalsch() const { return getWert(kWertFalsch); }

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    /// The decimal separator of the display form; the internal one unless it is set.
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getInternerDezimalTrenner() const { return internerDezimalTrenner_; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    bool isDezimalTrennerNichtPunkt() const { return dezimalTrenner_ != '.'; }

    /// The pattern's parts in the order and with the separator that are set. One with a time of day stays as it is.
    std::string getDisplayDatePattern(std::string_view pattern) const { return datum_.getDisplayDatePattern(pattern); }
    std::string getDisplayRangeSeparator(std::string_view separator) const {
        return datum_.getDisplayRangeSeparator(separator);
    }
    /// Whether the pattern is displayed as day, dot and month without a year, so that a closing dot may follow.
    bool useDotSeparatedDates(std::string_view pattern) const { return datum_.useDotSeparatedDates(pattern); }

    /// The four conversions answer the text unchanged when the store was empty. Otherwise they throw
    /// `std::runtime_error` for a text that does not fit its pattern and `std::out_of_range` for an impossible date.
    /// With `teilbekannt`, parts that are written as zeros stay zeros.
    std::string displayToInternalDate(std::string_view text, std::string_view pattern, bool teilbekannt) const;
    std::string internalToDisplayDate(std::string_view text, std::string_view pattern, bool teilbekannt) const;
    std::string displayToInternalDateRange(std::string_view text, std::string_view pattern, std::string_view separator,
                                           Jahreswechsel rule) const;
    std::string internalToDisplayDateRange(std::string_view text, std::string_view pattern, std::string_view separator,
                                           Jahreswechsel rule) const;

    /// The most and the fewest characters of the display form.
    int getMaxDisplayDateLength(std::string_view pattern) const;
    int getMinDisplayDateLength(std::string_view pattern) const;
    int getMaxDisplayDateRangeLength(std::string_view pattern, std::string_view separator) const;
    int getMinDisplayDateRangeLength(std::string_view pattern, std::string_view separator) const;

private:
    /// How a date range is written.
    struct RangeForm {
        std::string_view pattern;
        std::string_view separator;
    };

    std::string convertRange(std::string_view text, RangeForm from, RangeForm to, Jahreswechsel rule) const;

    DarstellungsInformation information_;
    DatumsDarstellung datum_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerGesetzt_ = false;
    char internerDezimalTrenner_;
    char dezimalTrenner_;
};

/// Whether the answer for a setting is a value rather than the mark of an absent one.
constexpr bool isSettingGiven(std::string_view setting) {
    return setting != DarstellungsInformation::kNull;
}

constexpr std::string_view settingOr(std::string_view setting, std::string_view fallback) {
    return isSettingGiven(setting) ? setting : fallback;
}

enum class DezimalTrennerArt { Punkt = 0, Komma = 1 };

/// The piece of a regular expression that matches the decimal separator.
constexpr std::string_view dezimalTrennerPattern(DezimalTrennerArt art) {
    return art == DezimalTrennerArt::Punkt ? "\\." : ",";
}

}  // namespace tolvarrules_54_0
