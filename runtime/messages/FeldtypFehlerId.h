#pragma once

#include <cstdint>

namespace tolvarrules_54_0 {

/// What the verifier of a predefined field type found; each type has a hundred of its own. Behind the type, a name
/// tells the part of the value that is wrong.
enum class FeldtypFehlerId : std::int32_t {
    Valid = 0,

    BicFormat = 101,
    BicLaendercode = 102,

    FinanzamtsnummerFormat = 201,
    FinanzamtsnummerUnbekannt = 202,

    BundessteuernummerUngueltig = 301,

    DatumUngueltig = 401,

    EMailUngueltig = 501,

    IbanFormat = 601,
    IbanLaendercode = 602,
    IbanLaenderformat = 603,
    IbanPruefziffer = 604,

    IdNrKeineZiffer = 701,
    IdNrZiffernwiederholung = 702,
    IdNrLaenge = 703,
    IdNrPruefziffer = 704,
    IdNrTestnummer = 705,

    LaenderkuerzelUngueltig = 801,

    UStIdNrFormat = 901,
    UStIdNrDeutscheLaenge = 902,
    UStIdNrZuKurz = 903,
    UStIdNrZuLang = 904,
    UStIdNrLaenderpruefung = 905,

    SteuernummerFormat = 1001,
    SteuernummerFinanzamt = 1002,
    SteuernummerBezirk = 1003,
    SteuernummerNegativmuster = 1004,
    SteuernummerPruefziffer = 1005,

    DeutscheUStIdNrLaenge = 1101,
    DeutscheUStIdNrFormat = 1102,
    DeutscheUStIdNrPruefziffer = 1103,

    EWAzFormat = 1601,
    EWAzFinanzamt = 1602,
    EWAzPruefziffer = 1603,
    EWAzFesteZiffer = 1606,

    WIdNrFormat = 1701,
    WIdNrPruefziffer = 1702,

    StrafAzFormat = 1801,
    StrafAzPruefziffer = 1802,
    StrafAzFinanzamt = 1803,

    WIdNrUFormat = 1901,
    WIdNrUPruefziffer = 1902,

    IbanInternationalFormat = 2001,
    IbanInternationalLaenderformat = 2002,
    IbanInternationalPruefziffer = 2003,
};

/// Marks in the text table an error key whose one text serves every id. No verifier answers it.
inline constexpr FeldtypFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS{-1};

}  // namespace tolvarrules_54_0
