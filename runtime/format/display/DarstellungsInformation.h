#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tolvarrules_54_0 {

// The settings that `Darstellung` reads, all under the empty sub-key.
/// "." or ",".
inline constexpr std::string_view kDezimalTrenner = "DezimalTrenner";
/// The display texts of true and false.
inline constexpr std::string_view kWertWahr = "WertWahr";
inline constexpr std::string_view kWertFalsch = "WertFalsch";
/// "j" converts tax numbers and similar identifiers.
inline constexpr std::string_view kKonvertiereSteuernummer = "KonvertiereSteuernummer";
/// "j" converts the values of enumerations.
inline constexpr std::string_view kKonvertiereEnumerationen = "KonvertiereEnumerationen";
/// Stands between the parts of a date: nothing, or one character other than a blank.
inline constexpr std::string_view kDatumTrenner = "DatumTrenner";
/// The one character between start and end of a date range.
inline constexpr std::string_view kDatumBereichTrenner = "DatumBereichTrenner";
/// The letters T (day), M (month) and J (year) in any order. Goes together with the two separators.
inline constexpr std::string_view kDatumReihenfolge = "DatumReihenfolge";
/// "j" lets day and month go without a leading zero, "n" does not.
inline constexpr std::string_view kDatumNullenOptional = "DatumNullenOptional";

/// A store of display settings: texts under a key and a sub-key. It does not check them; `Darstellung` does.
/// Every user has a store of its own, so nothing is locked.
class DarstellungsInformation {
public:
    /// The answer for an absent entry.
    static constexpr std::string_view kNull = "null";

    /// Replaces an earlier value. Throws `std::runtime_error` for an empty key.
    void setWert(std::string_view key, std::string_view subKey, std::string_view wert);
    void setWertForKey(std::string_view key, std::string_view wert) { setWert(key, {}, wert); }

    /// The stored text, or "null". The reference is valid until the store changes.
    const std::string& getWert(std::string_view key, std::string_view subKey = {}) const;
    /// The stored text, or a null pointer: tells an absent entry from a stored "null".
    const std::string* findWert(std::string_view key, std::string_view subKey = {}) const;

    bool empty() const { return werte_.empty(); }

private:
    template <typename T>
    using ByText = std::map<std::string, T, std::less<>>;

    ByText<ByText<std::string>> werte_;
};

}  // namespace tolvarrules_54_0
