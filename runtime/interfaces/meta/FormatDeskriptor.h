#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "runtime/values/date/Jahreswechsel.h"
#include "runtime/values/date/Teilbekanntheit.h"

namespace tolvarrules_54_0 {

/// A number of a descriptor that is not set. A text or list that is not set is empty.
inline constexpr std::int32_t kNotSet = -1;

using TextListe = std::span<const std::string_view>;

/// A number or an amount. The declared lengths are reported but not enforced.
struct FormatDeskriptorZahl {
    bool vorzeichenErlaubt = false;
    bool nullErlaubt = true;
    bool fuehrendeNullenErlaubt = false;
    std::int32_t maxVorkommastellen = kNotSet;
    /// The number of decimal places required.
    std::int32_t nachkommastellen = kNotSet;
    /// The most decimal places allowed, when that is more than required.
    std::int32_t nachkommastellenBis = kNotSet;
    std::int32_t minLaenge = kNotSet;
    std::int32_t deklarierteMinLaenge = kNotSet;
    std::int32_t maxLaenge = kNotSet;
    std::int32_t deklarierteMaxLaenge = kNotSet;
    bool istGeldbetrag = false;
    std::string_view minWert{};
    std::string_view maxWert{};
};

/// A free text. The declared lengths are reported but not enforced.
struct FormatDeskriptorString {
    std::int32_t minLaenge = kNotSet;
    std::int32_t maxLaenge = kNotSet;
    std::int32_t deklarierteMinLaenge = kNotSet;
    std::int32_t deklarierteMaxLaenge = kNotSet;
    /// A pattern that the whole value must match.
    std::string_view muster{};
    /// Matched in its place, if given. It accepts the same values, but need not be fit for a schema.
    std::string_view schnellesMuster{};
    /// The message for a value that does not match; "$Feld$" and "$Feld.Wert$" stand for the field and its value.
    std::string_view fehlertext{};
    bool zeilenumbruchErlaubt = false;
    /// Exempts the value from the formal check.
    bool ohnePruefung = false;
};

struct FormatDeskriptorDatum {
    /// A date pattern such as "yyyyMMdd".
    std::string_view muster{};
    /// Refuses years before 1900.
    bool zusatzPruefung = false;
    Teilbekanntheit teilbekanntheit = Teilbekanntheit::Bekannt;
};

struct FormatDeskriptorDatumBereich {
    FormatDeskriptorDatum datum{};
    /// Stands between start and end.
    std::string_view trenner{};
    Jahreswechsel jahreswechsel = Jahreswechsel::None;
};

/// A flag that is either set or absent.
struct FormatDeskriptorJa {
    std::string_view wahrWert{};
};

struct FormatDeskriptorJaNein {
    std::string_view wahrWert{};
    std::string_view falschWert{};
};

/// An identifier of a predefined type, such as "Steuernummer".
struct FormatDeskriptorVordefiniert {
    std::int32_t minLaenge = kNotSet;
    std::int32_t maxLaenge = kNotSet;
    std::string_view typName{};
};

struct FormatDeskriptorEnumeration {
    /// The message for a value that is not listed.
    std::string_view fehlertext{};
    TextListe werte{};
    /// The display text of each value.
    TextListe oberflaechenwerte{};
    TextListe spaltennamen{};
    /// For each value in turn, one text per column.
    TextListe spaltenwerte{};
    /// A preset value.
    std::string_view sValue{};
};

/// A text for which values are suggested.
struct FormatDeskriptorOffeneEnumeration {
    std::int32_t maxLaenge = kNotSet;
    TextListe werte{};
};

/// An enumeration whose values are a column of a table in the table cache.
struct FormatDeskriptorTabellenEnumeration {
    std::string_view fehlertext{};
    std::string_view tabellenname{};
    std::string_view schluesselSpalte{};
    TextListe kategorieSpalten{};
};

/// The kinds of format.
enum class FormatTyp : std::int32_t {
    Zahl = 0,
    String = 1,
    Datum = 2,
    DatumBereich = 3,
    Ja = 4,
    JaNein = 5,
    Vordefiniert = 6,
    Enumeration = 7,
    OffeneEnumeration = 8,
    TabellenEnumeration = 9,
};

/// The format of a field; the type of the descriptor gives its kind. A field whose record names no format throws
/// when its format is used.
using FormatDeskriptor =
    std::variant<std::monostate, const FormatDeskriptorZahl*, const FormatDeskriptorString*,
                 const FormatDeskriptorDatum*, const FormatDeskriptorDatumBereich*, const FormatDeskriptorJa*,
                 const FormatDeskriptorJaNein*, const FormatDeskriptorVordefiniert*, const FormatDeskriptorEnumeration*,
                 const FormatDeskriptorOffeneEnumeration*, const FormatDeskriptorTabellenEnumeration*>;

}  // namespace tolvarrules_54_0
