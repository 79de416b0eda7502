/*
 * Holds the German wording of the formal errors as two constant tables. General errors are found
 * by their FormalErrorId alone, errors of the predefined field types by an error key together with
 * a FeldtypFehlerId. Either way the row found yields a template, whose names in angle brackets
 * still have to be replaced with the values of the field at hand. The first table follows the
 * numbering of its ids, while the second is grouped by error key and must be searched by
 * comparing. Both are inline constexpr, so the source files that include them share one copy,
 * which is ready before any start-up code runs.
 */
#pragma once

#include <string_view>

#include "runtime/messages/ErrorKey.h"
#include "runtime/messages/FeldtypFehlerId.h"
#include "runtime/messages/FormalErrorId.h"

namespace tolvarrules_54_0 {

// One row of kFormalErrorTexts. The rows fill it by position, id first and text second; a scoped
// enum and a string_view do not convert into each other, so swapping the members without the rows
// stops the build. Each id from 1 to 97 has exactly one row, in ascending order, which puts an id
// at index id minus one: FeldLeer is 85 and sits at index 84, EnumerationWertFalsch is 97 and sits
// at index 96. The compiler does not check this order. A row inserted out of place shifts the ones
// behind it and would give a lookup by position the wrong wording.
struct FormalErrorText {
    // The one reliable way to tell errors apart, since wordings repeat. ZahlMitPlus and
    // ZahlNullEnthaeltVorzeichen have the same sentence, and ZahlZuKurz, BetragOhneCentZuKurz,
    // BetragMitCentZuKurz and StringZuKurz share another, so a text cannot be traced back to its
    // id. FormalErrorId::None has no row: by the rule of id minus one it would give index -1, so
    // it must be kept out before indexing. When a limit is exceeded, the id also decides whether
    // the minus sign is mentioned: ZahlZuvieleStellen names just the number of digits,
    // ZahlZuvieleStellenMitVorzeichen adds the negative sign.
    FormalErrorId id;
    // A template whose placeholders differ from row to row: ZahlZuGross needs <maxValue>,
    // ZahlZuKurz needs <minLength>. With a maxValue of 100, "kleiner oder gleich <maxValue> sein"
    // has to become "kleiner oder gleich 100 sein". Some values must agree with each other: for
    // three decimal places and a comma, '0<decimalSeparator><zeros>' should read '0,000' next to
    // <numberOfDecimalPlaces> as 3. BetragMitCentFormat has its two places written out instead.
    // The dollar signs stand outside the angle brackets, so replacing <fieldName> alone leaves
    // them in the string. FalscheAnzahlIndices and the two Kontextnummer rows use <fieldPathName>
    // or <groupName> without dollar signs.
    std::string_view text;
};

// One row of kFeldtypErrorTexts, identified by errorKey and id together. Neither is enough alone:
// kUngueltigeIBAN has four rows, one per id, and the id ERRORKEY_VERWENDET_KEINE_FEHLERIDS stands
// in eight rows with eight different keys. Rows with the same key stand next to each other, but
// the ids do not ascend: the row for 705 comes before those for 601 to 604, and under
// kUngueltigeDeutscheUStIDNr 1102 comes before 1101. A binary search by id would therefore miss
// rows. A new pair must not repeat an existing one, or the result would depend on the direction of
// the search.
struct FeldtypErrorText {
    // Names the kind of error and comes first in the row. It has the same type as text, so
    // swapping these two members without the rows would still compile and put wordings where the
    // keys belong. The key can decide the wording even for related values: kTestIDNummer with
    // IdNrTestnummer gives the notice about test numbers, while kUngueltigeIDNummer has a single
    // general sentence. Likewise kUngueltigeUStIDNr and kUngueltigeDeutscheUStIDNr each have their
    // own rows with their own ids, so an id of one finds nothing under the key of the other.
    std::string_view errorKey;
    // Either a particular finding or ERRORKEY_VERWENDET_KEINE_FEHLERIDS, and a key uses one way or
    // the other, never both. A search has to accept a row when its id equals the one looked for or
    // is that marker. With kUngueltigeIBAN and IbanPruefziffer, 604, the rows for 601, 602 and 603
    // are passed over and the fourth one matches. With kUngueltigeSteuernummer and
    // SteuernummerPruefziffer, 1005, no row holds 1005, so a plain comparison fails and just the
    // marker leads to the text. Giving such a key a row for a single id means that the marker row
    // must no longer win over it.
    FeldtypFehlerId id;
    // Refers to a string literal, which lives as long as the program, so the view can be copied
    // and kept without an owner; filling in the name needs a new string. In this table <fieldName>
    // is the one placeholder, and date formats such as MM.JJ are written out. Long sentences are
    // split into adjacent literals that the compiler joins without adding anything, so the space
    // between two words has to stand inside one of the pieces. The length counts bytes, not
    // letters: in UTF-8 an "ü" takes two. The three rows of kUngueltigesStrafAktenzeichen repeat
    // one sentence, so a change of wording has to be made in all three.
    std::string_view text;
};

/// The wording of the formal errors, in the order of their ids. Read it through DefaultFehlerLookup.h.
inline constexpr FormalErrorText kFormalErrorTexts[] = {
    {FormalErrorId::ZahlFormatGanzzahl, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
    {FormalErrorId::ZahlFormatFesteNachkommastellen,
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> "
     "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {FormalErrorId::ZahlFormatFesteNachkommastellenMitVorzeichen,
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit "
     "genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht "
     "zulässig."},
    {FormalErrorId::ZahlFormatVariableNachkommastellen,
     "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> "
     "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {FormalErrorId::ZahlFormat,
     "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {FormalErrorId::StelligkeitZuLang, "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen."},
    {FormalErrorId::ZahlMitVorzeichen,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::ZahlMitPlus,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen "
     "eingetragen werden."},
    {FormalErrorId::ZahlHatDezimalTrenner, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
    {FormalErrorId::ZahlNullEnthaeltVorzeichen,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen "
     "eingetragen werden."},
    {FormalErrorId::ZahlZuvieleVorkommastellen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten."},
    {FormalErrorId::ZahlZuvieleVorkommastellenMitVorzeichen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives "
     "Vorzeichen enthalten."},
    {FormalErrorId::ZahlZuvieleStellen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten."},
    {FormalErrorId::ZahlZuvieleStellenMitVorzeichen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {FormalErrorId::ZahlNichtGroesserNull, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein."},
    {FormalErrorId::ZahlIstNull, "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein."},
    {FormalErrorId::ZahlHatFuehrendeNullen, "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."},
    {FormalErrorId::ZahlZuKurz, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {FormalErrorId::ZahlZuLang, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {FormalErrorId::ZahlZuKlein,
     "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."},
    {FormalErrorId::ZahlZuGross,
     "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {FormalErrorId::BetragOhneCentFormat,
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen "
     "werden. Negative Geldbeträge sind nicht zulässig."},
    {FormalErrorId::BetragOhneCentFormatMitVorzeichen,
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen "
     "werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {FormalErrorId::BetragOhneCentMitVorzeichen,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::BetragOhneCentMitPlus,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingetragen werden."},
    {FormalErrorId::BetragOhneCentNullEnthaeltVorzeichen,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingegeben werden."},
    {FormalErrorId::BetragOhneCentZuvieleStellen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten."},
    {FormalErrorId::BetragOhneCentZuvieleStellenMitVorzeichen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {FormalErrorId::BetragOhneCentHatFuehrendeNullen, "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."},
    {FormalErrorId::BetragOhneCentZuKurz, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {FormalErrorId::BetragOhneCentZuLang, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {FormalErrorId::BetragOhneCentZuKlein,
     "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."},
    {FormalErrorId::BetragOhneCentZuGross,
     "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {FormalErrorId::BetragMitCentFormat,
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. "
     "Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {FormalErrorId::BetragMitCentFormatMitVorzeichen,
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit "
     "genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
    {FormalErrorId::BetragMitCentMitVorzeichen,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::BetragMitCentMitPlus,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::BetragMitCentNullEnthaeltVorzeichen,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingegeben werden."},
    {FormalErrorId::BetragMitCentZuvieleVorkommastellen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten."},
    {FormalErrorId::BetragMitCentZuvieleVorkommastellenMitVorzeichen,
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives "
     "Vorzeichen enthalten."},
    {FormalErrorId::BetragMitCentHatFuehrendeNullen, "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."},
    {FormalErrorId::BetragMitCentZuKurz, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {FormalErrorId::BetragMitCentZuLang, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {FormalErrorId::BetragMitCentZuKlein,
     "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."},
    {FormalErrorId::BetragMitCentZuGross,
     "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {FormalErrorId::StringZuKurz, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {FormalErrorId::StringZuLang, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {FormalErrorId::StringMitNewline, "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten."},
    {FormalErrorId::FeldJaNeinFalsch,
     "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) "
     "eingetragen werden."},
    {FormalErrorId::FeldJaFalsch,
     "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden."},
    {FormalErrorId::DatumFormatFalsch, "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein."},
    {FormalErrorId::DatumVor1583,
     "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. Es sind nur Daten ab dem 16.10.1583 "
     "erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein."},
    {FormalErrorId::DatumVor1900,
     "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. Es sind nur Daten nach dem Jahr 1900 "
     "erlaubt."},
    {FormalErrorId::DatumTagFalsch,
     "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. '<dateString>' ist kein gültiges Datum, "
     "weil es den Tag '<dateStringDay>' im gewählten Monat nicht gibt."},
    {FormalErrorId::DatumMonatFalsch,
     "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. '<dateStringMonth>' ist keine gültige "
     "Monatsangabe."},
    {FormalErrorId::DatumKeinSchaltjahr,
     "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. '<dateString>' ist keine gültige "
     "Tagesangabe, weil <dateStringYear> kein Schaltjahr ist."},
    {FormalErrorId::DatumMonatFehlt,
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {FormalErrorId::DatumMonatFehltEineNull,
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {FormalErrorId::DatumJahrFehlt,
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."},
    {FormalErrorId::DatumTagOhneMonat,
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden."},
    {FormalErrorId::DatumMonatEineNullUnzulaessig,
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."},
    {FormalErrorId::DatumTagOderMonatOhneJahr,
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat "
     "spezifiziert werden."},
    {FormalErrorId::DatumMonatEineNull,
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' "
     "erfolgen muss."},
    {FormalErrorId::DatumTagEineNull,
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' "
     "erfolgen muss."},
    {FormalErrorId::DatumTagEineNullOhneMonat,
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {FormalErrorId::DatumMonatEineNullOhneJahr,
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {FormalErrorId::DatumBereichFormatFalsch,
     "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein."},
    {FormalErrorId::DatumBereichNichtGueltig,
     "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des "
     "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>)."},
    {FormalErrorId::DatumBereichVor1583,
     "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum "
     "zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: "
     "<timeIntervalFormat>)."},
    {FormalErrorId::DatumBereichVor1900,
     "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "<timeIntervalFormat>)."},
    {FormalErrorId::DatumBereichStartTagFalsch,
     "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Startdatum: "
     "'<dateString>' ist kein gültiges Datum, weil es den Tag '<dateStringDay>' im gewählten Monat nicht gibt."},
    {FormalErrorId::DatumBereichStartMonatFalsch,
     "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Startdatum: "
     "'<dateStringMonth>' ist keine gültige Monatsangabe."},
    {FormalErrorId::DatumBereichStartKeinSchaltjahr,
     "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Startdatum: "
     "'<dateString>' ist keine gültige Tagesangabe, weil <dateStringYear> kein Schaltjahr ist."},
    {FormalErrorId::DatumBereichEndeTagFalsch,
     "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Enddatum: '<dateString>' "
     "ist kein gültiges Datum, weil es den Tag '<dateStringDay>' im gewählten Monat nicht gibt."},
    {FormalErrorId::DatumBereichEndeMonatFalsch,
     "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Enddatum: "
     "'<dateStringMonth>' ist keine gültige Monatsangabe."},
    {FormalErrorId::DatumBereichEndeKeinSchaltjahr,
     "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich <timeIntervalFormat> ein. Enddatum: '<dateString>' "
     "ist keine gültige Tagesangabe, weil <dateStringYear> kein Schaltjahr ist."},
    {FormalErrorId::ZuKleineLfdNummer,
     "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {FormalErrorId::ZuGrosseLfdNummer,
     "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer."},
    {FormalErrorId::ZuKleineZeile, "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer."},
    {FormalErrorId::ZuGrosseZeile,
     "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe."},
    {FormalErrorId::ZuKleinerUsb, "Das Feld '$<fieldName>$' hat einen ungültigen USB."},
    {FormalErrorId::ZuGrosserUsb,
     "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB."},
    {FormalErrorId::KeinUsbAngegeben, "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben."},
    {FormalErrorId::UsbAngegebenBeiMaxUsbNull,
     "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
    {FormalErrorId::FeldLeer, "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein."},
    {FormalErrorId::WertZuLang,
     "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {FormalErrorId::FuehrendesBlank, "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen."},
    {FormalErrorId::NachfolgendesBlank, "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden."},
    {FormalErrorId::FeldUnbekannt,
     "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht "
     "unterstützt."},
    {FormalErrorId::ZeichenNichtImZeichensatz, "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen."},
    {FormalErrorId::FalscheAnzahlIndices,
     "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
     "<numberOfIndicesExpected> Indices erwartet."},
    {FormalErrorId::ZuKleineKontextnummer,
     "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber nur "
     "Zahlen größer 0 erlaubt."},
    {FormalErrorId::ZuGrosseKontextnummer,
     "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber maximal "
     "<maxGroupIndex> erlaubt."},
    {FormalErrorId::MandatoryField, "'$<fieldName>$': Das Feld muss angegeben werden."},
    {FormalErrorId::UniqueIndex, "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {FormalErrorId::SolitaryIndex,
     "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer der Angabe im "
     "Feld '$<fieldName>$' keine weiteren Angaben getätigt."},
    {FormalErrorId::EnumerationWertFalsch, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
};

/// The wording of the errors of the predefined field types.
inline constexpr FeldtypErrorText kFeldtypErrorTexts[] = {
    {ErrorKey::kUngueltigeEmail, ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {ErrorKey::kTestIDNummer, FeldtypFehlerId::IdNrTestnummer,
     "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {ErrorKey::kUngueltigeIDNummer, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {ErrorKey::kUngueltigeIBAN, FeldtypFehlerId::IbanFormat,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger "
     "Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen "
     "einzugeben."},
    {ErrorKey::kUngueltigeIBAN, FeldtypFehlerId::IbanLaendercode,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "TOLVAR-Verfahren nicht unterstützt."},
    {ErrorKey::kUngueltigeIBAN, FeldtypFehlerId::IbanLaenderformat,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land "
     "definierten formalen Aufbau der IBAN."},
    {ErrorKey::kUngueltigeIBAN, FeldtypFehlerId::IbanPruefziffer,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden "
     "Prüfziffer."},
    {ErrorKey::kUngueltigeBIC, FeldtypFehlerId::BicFormat,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {ErrorKey::kUngueltigeBIC, FeldtypFehlerId::BicLaendercode,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "TOLVAR-Verfahren nicht unterstützt."},
    {ErrorKey::kUngueltigeBundesfinanzamtsnummer, FeldtypFehlerId::FinanzamtsnummerFormat,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
     "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {ErrorKey::kUngueltigeBundesfinanzamtsnummer, FeldtypFehlerId::FinanzamtsnummerUnbekannt,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird "
     "aktuell im TOLVAR-Verfahren nicht unterstützt."},
    {ErrorKey::kUngueltigesLaenderkuerzel, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
     "TOLVAR-Verfahren nicht unterstützt."},
    {ErrorKey::kUngueltigeUStIDNr, FeldtypFehlerId::UStIdNrFormat,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, "
     "Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine "
     "Leerzeichen und keine Umlaute sein."},
    {ErrorKey::kUngueltigeUStIDNr, FeldtypFehlerId::UStIdNrDeutscheLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {ErrorKey::kUngueltigeUStIDNr, FeldtypFehlerId::UStIdNrZuKurz,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {ErrorKey::kUngueltigeUStIDNr, FeldtypFehlerId::UStIdNrZuLang,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {ErrorKey::kUngueltigeUStIDNr, FeldtypFehlerId::UStIdNrLaenderpruefung,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {ErrorKey::kUngueltigeSteuernummer, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {ErrorKey::kUngueltigeBundessteuernummer, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {ErrorKey::kUngueltigeDeutscheUStIDNr, FeldtypFehlerId::DeutscheUStIdNrFormat,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {ErrorKey::kUngueltigeDeutscheUStIDNr, FeldtypFehlerId::DeutscheUStIdNrLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "muss die UStIDNr genau 9 Ziffern enthalten."},
    {ErrorKey::kUngueltigeDeutscheUStIDNr, FeldtypFehlerId::DeutscheUStIdNrPruefziffer,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {ErrorKey::kUngueltigesDatumMMJJ, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {ErrorKey::kUngueltigesDatumTTMMJJ, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {ErrorKey::kUngueltigesEinheitswertAktenzeichen, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<fieldName>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {ErrorKey::kUngueltigeWirtschaftsIdentifikationsnummer, FeldtypFehlerId::WIdNrFormat,
     "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau der angegebenen "
     "Wirtschafts-Identifikationsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss nach dem Präfix DE "
     "genau 9 Ziffern enthalten."},
    {ErrorKey::kUngueltigeWirtschaftsIdentifikationsnummer, FeldtypFehlerId::WIdNrPruefziffer,
     "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene "
     "Wirtschafts-Identifikationsnummer ist ungültig."},
    {ErrorKey::kUngueltigesStrafAktenzeichen, FeldtypFehlerId::StrafAzFormat,
     "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
    {ErrorKey::kUngueltigesStrafAktenzeichen, FeldtypFehlerId::StrafAzPruefziffer,
     "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
    {ErrorKey::kUngueltigesStrafAktenzeichen, FeldtypFehlerId::StrafAzFinanzamt,
     "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
    {ErrorKey::kUngueltigeWirtschaftsIdentifikationsnummerU, FeldtypFehlerId::WIdNrUFormat,
     "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Der formale Aufbau "
     "der angegebenen Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig. Die "
     "Wirtschafts-Identifikationsnummer muss mit DE beginnen, dann müssen 9 Ziffern, ein Bindestrich und die "
     "5-stellige Unterscheidungsnummer folgen."},
    {ErrorKey::kUngueltigeWirtschaftsIdentifikationsnummerU, FeldtypFehlerId::WIdNrUPruefziffer,
     "Feld '$<fieldName>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Die angegebene "
     "Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig."},
    {ErrorKey::kUngueltigeIBANinternational, FeldtypFehlerId::IbanInternationalFormat,
     "Feld '$<fieldName>$': Ungültige IBAN (International): IBAN (International) muss aus zweistelligem Ländercode "
     "gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, "
     "keine Leerzeichen einzugeben."},
    {ErrorKey::kUngueltigeIBANinternational, FeldtypFehlerId::IbanInternationalLaenderformat,
     "Feld '$<fieldName>$': Ungültige IBAN (International): Die angegebene IBAN (International) entspricht nicht dem "
     "für das angegebene Land definierten formalen Aufbau der IBAN."},
    {ErrorKey::kUngueltigeIBANinternational, FeldtypFehlerId::IbanInternationalPruefziffer,
     "Feld '$<fieldName>$': Ungültige IBAN (International): Die Prüfziffernberechnung zur angegebenen IBAN "
     "(International) führt zu einer abweichenden Prüfziffer."},
};

}  // namespace tolvarrules_54_0
