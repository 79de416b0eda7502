#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "runtime/interfaces/meta/FormatDeskriptor.h"

/// The formats of the fields of the 2024 return.
namespace vesk_ustva_2024::formate {

/// One line of up to `MaxLaenge` characters.
template <std::int32_t MaxLaenge>
inline constexpr tolvarrules_54_0::FormatDeskriptorString kText{
    .maxLaenge = MaxLaenge,
    .deklarierteMinLaenge = 1,
    .deklarierteMaxLaenge = MaxLaenge,
};

inline constexpr std::string_view kNurZiffern = "Das Feld '$Feld$' darf nur Ziffern enthalten.";

inline constexpr tolvarrules_54_0::FormatDeskriptorString kHausnummer{
    .maxLaenge = 9,
    .deklarierteMinLaenge = 1,
    .deklarierteMaxLaenge = 9,
    .muster = R"(\d+)",
    .fehlertext = kNurZiffern,
};

/// A German postcode.
inline constexpr tolvarrules_54_0::FormatDeskriptorString kPostleitzahl{
    .minLaenge = 5,
    .maxLaenge = 5,
    .deklarierteMinLaenge = 5,
    .deklarierteMaxLaenge = 5,
    .muster = "[0-9]+",
    .fehlertext = kNurZiffern,
};

/// The five digits of the producer id, alone or followed by exactly five texts that each begin with '*'.
inline constexpr tolvarrules_54_0::FormatDeskriptorString kKennzahl09{
    .minLaenge = 5,
    .maxLaenge = 95,
    .deklarierteMinLaenge = 5,
    .deklarierteMaxLaenge = 95,
    .muster = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))",
    // A text may itself hold asterisks, so that backtracks for milliseconds, in every block. This takes one pass: there
    // are at least five asterisks, and five texts suffice when each is taken as long as it can be.
    .schnellesMuster = R"([0-9]{5}(?:(?=(?:[^*]*+\*){5})(?>\*.{0,85}(?![^*])){1,5})?)",
    .fehlertext = "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.",
};

inline constexpr tolvarrules_54_0::FormatDeskriptorDatum kDatum{.muster = "yyyyMMdd", .zusatzPruefung = true};
inline constexpr tolvarrules_54_0::FormatDeskriptorDatum kJahr{.muster = "yyyy", .zusatzPruefung = true};

/// A box on the form that is ticked or left out.
inline constexpr tolvarrules_54_0::FormatDeskriptorJa kAnkreuzfeld{.wahrWert = "1"};

inline constexpr tolvarrules_54_0::FormatDeskriptorVordefiniert kSteuernummer{
    .minLaenge = 13,
    .maxLaenge = 13,
    .typName = "Steuernummer",
};

/// Whole euros.
inline constexpr tolvarrules_54_0::FormatDeskriptorZahl kEuro{
    .vorzeichenErlaubt = true,
    .maxVorkommastellen = 13,
    .nachkommastellen = 0,
    .deklarierteMinLaenge = 1,
    .maxLaenge = 14,
    .deklarierteMaxLaenge = 14,
    .istGeldbetrag = true,
};

inline constexpr tolvarrules_54_0::FormatDeskriptorZahl kEuroNichtNegativ{
    .vorzeichenErlaubt = false,
    .maxVorkommastellen = 13,
    .nachkommastellen = 0,
    .deklarierteMinLaenge = 1,
    .maxLaenge = 13,
    .deklarierteMaxLaenge = 13,
    .istGeldbetrag = true,
};

/// Euros with exactly two decimal places.
inline constexpr tolvarrules_54_0::FormatDeskriptorZahl kEuroCent{
    .vorzeichenErlaubt = true,
    .maxVorkommastellen = 11,
    .nachkommastellen = 2,
    .nachkommastellenBis = 2,
    .deklarierteMinLaenge = 4,
    .maxLaenge = 15,
    .deklarierteMaxLaenge = 15,
    .istGeldbetrag = true,
};

inline constexpr tolvarrules_54_0::FormatDeskriptorZahl kEuroCentNichtNegativ{
    .vorzeichenErlaubt = false,
    .maxVorkommastellen = 11,
    .nachkommastellen = 2,
    .nachkommastellenBis = 2,
    .deklarierteMinLaenge = 4,
    .maxLaenge = 14,
    .deklarierteMaxLaenge = 14,
    .istGeldbetrag = true,
};

// clang-format off
inline constexpr std::string_view kZeitraumWerte[] = {
    "01", "02", "03", "04", "05", "06",
    "07", "08", "09", "10", "11", "12",
    "41", "42", "43", "44",
};
inline constexpr std::string_view kZeitraumTexte[] = {
    "Januar", "Februar", "März", "April", "Mai", "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember",
    "I. Kalendervierteljahr", "II. Kalendervierteljahr", "III. Kalendervierteljahr", "IV. Kalendervierteljahr",
};
// clang-format on
static_assert(std::size(kZeitraumWerte) == std::size(kZeitraumTexte));

/// The month or quarter of an advance return.
inline constexpr tolvarrules_54_0::FormatDeskriptorEnumeration kZeitraum{
    .fehlertext =
        "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei monatlicher "
        "Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe.",
    .werte = kZeitraumWerte,
    .oberflaechenwerte = kZeitraumTexte,
};

}  // namespace vesk_ustva_2024::formate
