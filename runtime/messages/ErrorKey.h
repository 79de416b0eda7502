#pragma once

/// The keys under which formal errors are reported. They are C strings, so they serve as `std::string` and as
/// `std::string_view` alike; compare them with one of those, never with each other.
namespace tolvarrules_54_0::ErrorKey {

/// The check name that every formal finding carries in place of a rule name.
inline constexpr const char* kFormalePruefung = "formalePruefung";

/// The one tolerated key: the finding is reported, but the value can be used.
inline constexpr const char* kTestIDNummer = "testIDNummer";

// Fields of any format.
inline constexpr const char* kFeldLeer = "feldLeer";
inline constexpr const char* kWertZuLang = "wertZuLang";
inline constexpr const char* kFuehrendesBlank = "fuehrendesBlank";
inline constexpr const char* kNachfolgendesBlank = "nachfolgendesBlank";
inline constexpr const char* kFeldUnbekannt = "feldUnbekannt";
inline constexpr const char* kZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
inline constexpr const char* kFalscheAnzahlIndices = "falscheAnzahlIndices";
inline constexpr const char* kZuKleineLfdNummer = "zuKleineLfdNummer";
inline constexpr const char* kZuGrosseLfdNummer = "zuGrosseLfdNummer";
inline constexpr const char* kZuKleineZeile = "zuKleineZeile";
inline constexpr const char* kZuGrosseZeile = "zuGrosseZeile";
inline constexpr const char* kZuKleineKontextnummer = "zuKleineKontextnummer";
inline constexpr const char* kZuGrosseKontextnummer = "zuGrosseKontextnummer";
inline constexpr const char* kZuKleinerUsb = "zuKleinerUsb";
inline constexpr const char* kZuGrosserUsb = "zuGrosserUsb";
inline constexpr const char* kKeinUsbAngegeben = "keinUsbAngegeben";
inline constexpr const char* kUsbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";

// Found by a rule, which reports them as formal errors.
inline constexpr const char* kMandatoryField = "mandatoryField";
inline constexpr const char* kUniqueIndex = "uniqueIndex";
inline constexpr const char* kSolitaryIndex = "solitaryIndex";

// Formats.
inline constexpr const char* kDatumFalsch = "datumFalsch";
inline constexpr const char* kDatumFormatFalsch = "datumFormatFalsch";
inline constexpr const char* kDatumBereichDatumFalsch = "datumBereichDatumFalsch";
inline constexpr const char* kDatumBereichFormatFalsch = "datumBereichFormatFalsch";
inline constexpr const char* kDatumBereichNichtGueltig = "datumBereichNichtGueltig";
inline constexpr const char* kDatumBereichTrennerFehlt = "datumBereichTrennerFehlt";
inline constexpr const char* kFeldJaFalsch = "feldJaFalsch";
inline constexpr const char* kFeldJaNeinFalsch = "feldJaNeinFalsch";
inline constexpr const char* kStringFalschesMuster = "stringFalschesMuster";
inline constexpr const char* kStringMitNewline = "stringMitNewline";
inline constexpr const char* kStringZuKurz = "stringZuKurz";
inline constexpr const char* kStringZuLang = "stringZuLang";
inline constexpr const char* kStelligkeitZuLang = "stelligkeitZuLang";
inline constexpr const char* kZahlMitPlus = "zahlMitPlus";
inline constexpr const char* kZahlMitVorzeichen = "zahlMitVorzeichen";
inline constexpr const char* kZahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
inline constexpr const char* kZahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
inline constexpr const char* kZahlHatDezimalTrenner = "zahlHatDezimalTrenner";
inline constexpr const char* kZahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
inline constexpr const char* kZahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
inline constexpr const char* kZahlIstNull = "zahlIstNull";
inline constexpr const char* kZahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
inline constexpr const char* kZahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
inline constexpr const char* kZahlZuGross = "zahlZuGross";
inline constexpr const char* kZahlZuKlein = "zahlZuKlein";
inline constexpr const char* kZahlZuKurz = "zahlZuKurz";
inline constexpr const char* kZahlZuLang = "zahlZuLang";

// Predefined field types.
inline constexpr const char* kUngueltigeBIC = "ungueltigeBIC";
inline constexpr const char* kUngueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
inline constexpr const char* kUngueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
inline constexpr const char* kUngueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
inline constexpr const char* kUngueltigeEmail = "ungueltigeEmail";
inline constexpr const char* kUngueltigeIBAN = "ungueltigeIBAN";
inline constexpr const char* kUngueltigeIBANinternational = "ungueltigeIBANinternational";
inline constexpr const char* kUngueltigeIDNummer = "ungueltigeIDNummer";
inline constexpr const char* kUngueltigeSteuernummer = "ungueltigeSteuernummer";
inline constexpr const char* kUngueltigeUStIDNr = "ungueltigeUStIDNr";
inline constexpr const char* kUngueltigeWirtschaftsIdentifikationsnummer = "ungueltigeWirtschaftsIdentifikationsnummer";
inline constexpr const char* kUngueltigeWirtschaftsIdentifikationsnummerU =
    "ungueltigeWirtschaftsIdentifikationsnummerU";
inline constexpr const char* kUngueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
inline constexpr const char* kUngueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr const char* kUngueltigesEinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
inline constexpr const char* kUngueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";
inline constexpr const char* kUngueltigesStrafAktenzeichen = "ungueltigesStrafAktenzeichen";

}  // namespace tolvarrules_54_0::ErrorKey
