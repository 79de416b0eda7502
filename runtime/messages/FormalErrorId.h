/*
 * Numbers the formal errors so that an id can stand for a wording until the message is needed; the
 * texts themselves are in FormalErrorTexts.h. The ids run without a gap from 1 to 97 and are
 * grouped by the kind of field. The text table keeps one row per id in the same order, so an id
 * that is added or moved here needs the same change there.
 */
#pragma once

#include <cstdint>

namespace tolvarrules_54_0 {

/// Selects the text of a formal error. A name that goes on with "MitVorzeichen" after naming the fault is the wording
/// for a field that allows a minus sign.
enum class FormalErrorId : std::int32_t {
    // The zero value has no row in the text table, so test for it before looking up a wording.
    None = 0,

    // Numbers.
    ZahlFormatGanzzahl = 1,
    ZahlFormatFesteNachkommastellen = 2,
    ZahlFormatFesteNachkommastellenMitVorzeichen = 3,
    ZahlFormatVariableNachkommastellen = 4,
    ZahlFormat = 5,
    StelligkeitZuLang = 6,
    ZahlMitVorzeichen = 7,
    ZahlMitPlus = 8,
    // Shares its sentence with ZahlFormatGanzzahl; only the id tells the two apart.
    ZahlHatDezimalTrenner = 9,
    ZahlNullEnthaeltVorzeichen = 10,
    ZahlZuvieleVorkommastellen = 11,
    ZahlZuvieleVorkommastellenMitVorzeichen = 12,
    // Speaks of digits as a whole, where ZahlZuvieleVorkommastellen speaks of those before the
    // separator. Both texts take their limit from <numberOfDigitsBeforeDecimalPoint>.
    ZahlZuvieleStellen = 13,
    ZahlZuvieleStellenMitVorzeichen = 14,
    ZahlNichtGroesserNull = 15,
    ZahlIstNull = 16,
    ZahlHatFuehrendeNullen = 17,
    ZahlZuKurz = 18,
    ZahlZuLang = 19,
    ZahlZuKlein = 20,
    ZahlZuGross = 21,

    // Amounts in whole euros.
    BetragOhneCentFormat = 22,
    BetragOhneCentFormatMitVorzeichen = 23,
    BetragOhneCentMitVorzeichen = 24,
    BetragOhneCentMitPlus = 25,
    BetragOhneCentNullEnthaeltVorzeichen = 26,
    BetragOhneCentZuvieleStellen = 27,
    BetragOhneCentZuvieleStellenMitVorzeichen = 28,
    BetragOhneCentHatFuehrendeNullen = 29,
    BetragOhneCentZuKurz = 30,
    BetragOhneCentZuLang = 31,
    BetragOhneCentZuKlein = 32,
    BetragOhneCentZuGross = 33,

    // Amounts with cents.
    BetragMitCentFormat = 34,
    BetragMitCentFormatMitVorzeichen = 35,
    BetragMitCentMitVorzeichen = 36,
    BetragMitCentMitPlus = 37,
    BetragMitCentNullEnthaeltVorzeichen = 38,
    BetragMitCentZuvieleVorkommastellen = 39,
    BetragMitCentZuvieleVorkommastellenMitVorzeichen = 40,
    BetragMitCentHatFuehrendeNullen = 41,
    BetragMitCentZuKurz = 42,
    BetragMitCentZuLang = 43,
    BetragMitCentZuKlein = 44,
    BetragMitCentZuGross = 45,

    // Texts and flags.
    StringZuKurz = 46,
    StringZuLang = 47,
    StringMitNewline = 48,
    FeldJaNeinFalsch = 49,
    FeldJaFalsch = 50,

    // Dates.
    DatumFormatFalsch = 51,
    DatumVor1583 = 52,
    DatumVor1900 = 53,
    DatumTagFalsch = 54,
    DatumMonatFalsch = 55,
    DatumKeinSchaltjahr = 56,

    // Partially known dates. "EineNull" is a part written "0" where an unknown one is "00".
    DatumMonatFehlt = 57,
    DatumMonatFehltEineNull = 58,
    DatumJahrFehlt = 59,
    DatumTagOhneMonat = 60,
    DatumMonatEineNullUnzulaessig = 61,
    DatumTagOderMonatOhneJahr = 62,
    // Four ids deal with a month written "0" and differ in what the text asks for instead: a month
    // (58), nothing further (61), a month or "00" (63), or just "00" (66).
    DatumMonatEineNull = 63,
    DatumTagEineNull = 64,
    DatumTagEineNullOhneMonat = 65,
    DatumMonatEineNullOhneJahr = 66,

    // Date ranges.
    DatumBereichFormatFalsch = 67,
    DatumBereichNichtGueltig = 68,
    DatumBereichVor1583 = 69,
    DatumBereichVor1900 = 70,
    DatumBereichStartTagFalsch = 71,
    DatumBereichStartMonatFalsch = 72,
    DatumBereichStartKeinSchaltjahr = 73,
    DatumBereichEndeTagFalsch = 74,
    DatumBereichEndeMonatFalsch = 75,
    DatumBereichEndeKeinSchaltjahr = 76,

    // Fields of any format.
    ZuKleineLfdNummer = 77,
    ZuGrosseLfdNummer = 78,
    ZuKleineZeile = 79,
    ZuGrosseZeile = 80,
    ZuKleinerUsb = 81,
    ZuGrosserUsb = 82,
    KeinUsbAngegeben = 83,
    UsbAngegebenBeiMaxUsbNull = 84,
    FeldLeer = 85,
    WertZuLang = 86,
    FuehrendesBlank = 87,
    NachfolgendesBlank = 88,
    FeldUnbekannt = 89,
    ZeichenNichtImZeichensatz = 90,
    FalscheAnzahlIndices = 91,
    ZuKleineKontextnummer = 92,
    ZuGrosseKontextnummer = 93,
    MandatoryField = 94,
    UniqueIndex = 95,
    // Its text names the field twice, once with ".Value" before the closing dollar sign, so both
    // places have to be filled.
    SolitaryIndex = 96,

    // Enumerations.
    EnumerationWertFalsch = 97,
};

}  // namespace tolvarrules_54_0
