#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/format/ITableCache.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "tests/support/CompressedTable.h"

// A small data kind with what the 2024 return lacks: repeating groups, usb units, index fields and all ten formats.
// The number in brackets is how often an element may occur. A field's unique name is its element name, except for
// the two "Betrag" fields, which are "Betrag_0" and "Betrag_1".
//
//     /Akte
//         Name          text of up to 20 characters
//         Code          two capitals
//         Notiz [3]     text exempt from the formal check
//         Intern        transient text
//         Anzahl        whole number without a sign
//         Betrag        signed amount with two decimal places
//         Datum         yyyyMMdd
//         Geburtstag    dd.MM.yyyy; day and month may be unknown
//         Zeitraum      dd.MM.yyyy-dd.MM.yyyy
//         Saison        dd.MM-dd.MM; may end in the following year
//         Zustimmung    Ja: "X"
//         Verheiratet   JaNein: "1" or "2"
//         Steuernummer  predefined type
//         Farbe         open enumeration: "rot", "blau"
//         Land          table enumeration: "DE", "FR", "JP"; category "Kontinent", column "Waehrung"
//         /Posten [3]
//             Art       its index field: "A" (preset), "B" or "C"; column "Satz"
//             Betrag
//             Text [2]
//             /Teil [2]
//                 Menge
//         /Kind [5]
//             Vorname   explicitly mandatory
//             Alter
//             Betreuung a range like "Zeitraum"
//     /Anlage [2]       up to 3 usb units
//         Nr            can be made the usb index field
//         Wert
//
// `SyntheticModel model;` builds it as shown. To vary it, change the tables first:
//
//     SyntheticTables tables;
//     tables.gruppe("/Anlage").usbIndexFeld = "/Anlage/Nr";
//     tables.feld("Alter").maxZeile = 2;
//     tables.felder.push_back({.uniqueName = "Ort", .pfad = "/Akte/Ort", .format = &synthetic::kText});
//     SyntheticModel model(tables);

namespace test_support {
namespace synthetic {

using namespace tolvarrules_54_0;

inline constexpr FormatDeskriptorString kText{.maxLaenge = 20, .deklarierteMinLaenge = 1, .deklarierteMaxLaenge = 20};
inline constexpr FormatDeskriptorString kCode{.muster = "[A-Z]{2}", .fehlertext = "$Feld.Wert$ ist kein Code."};
inline constexpr FormatDeskriptorString kUncheckedText{.maxLaenge = 5, .ohnePruefung = true};
inline constexpr FormatDeskriptorZahl kCount{
    .maxVorkommastellen = 4, .nachkommastellen = 0, .deklarierteMinLaenge = 1, .deklarierteMaxLaenge = 4};
inline constexpr FormatDeskriptorZahl kAmount{
    .vorzeichenErlaubt = true, .maxVorkommastellen = 9, .nachkommastellen = 2, .istGeldbetrag = true};
inline constexpr FormatDeskriptorDatum kDate{.muster = "yyyyMMdd", .zusatzPruefung = true};
inline constexpr FormatDeskriptorDatum kPartialDate{.muster = "dd.MM.yyyy",
                                                    .teilbekanntheit = Teilbekanntheit::MonatOptional};
inline constexpr FormatDeskriptorDatumBereich kDateRange{.datum = {.muster = "dd.MM.yyyy"}, .trenner = "-"};
inline constexpr FormatDeskriptorDatumBereich kSeason{
    .datum = {.muster = "dd.MM"}, .trenner = "-", .jahreswechsel = Jahreswechsel::EndInFollowingYear};
inline constexpr FormatDeskriptorJa kJa{.wahrWert = "X"};
inline constexpr FormatDeskriptorJaNein kJaNein{.wahrWert = "1", .falschWert = "2"};
inline constexpr FormatDeskriptorVordefiniert kTaxNumber{.minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};
inline constexpr FormatDeskriptorVordefiniert kIdNr{.minLaenge = 11, .maxLaenge = 11, .typName = "IDNr"};

inline constexpr std::string_view kKindValues[] = {"A", "B", "C"};
inline constexpr std::string_view kKindTexts[] = {"Arbeit", "Bau", "Chemie"};
inline constexpr std::string_view kKindColumns[] = {"Satz"};
inline constexpr std::string_view kKindRates[] = {"19", "7", "0"};
inline constexpr FormatDeskriptorEnumeration kKind{.werte = kKindValues,
                                                   .oberflaechenwerte = kKindTexts,
                                                   .spaltennamen = kKindColumns,
                                                   .spaltenwerte = kKindRates,
                                                   .sValue = "A"};

inline constexpr std::string_view kColourValues[] = {"rot", "blau"};
inline constexpr FormatDeskriptorOffeneEnumeration kColour{.maxLaenge = 10, .werte = kColourValues};

inline constexpr std::string_view kCountryCategories[] = {"Kontinent"};
inline constexpr FormatDeskriptorTabellenEnumeration kCountry{
    .tabellenname = "Laender", .schluesselSpalte = "Land", .kategorieSpalten = kCountryCategories};

/// Line breaks, printable ASCII and the letters of Latin-1; not the euro sign.
inline constexpr LegalCharRange kLegalChars[] = {{0x0A, 0x0A}, {0x0D, 0x0D}, {0x20, 0x7E}, {0xC0, 0xFF}};

}  // namespace synthetic

/// The records of the synthetic data kind. What a changed record refers to must outlive the model.
struct SyntheticTables {
    tolvarrules_54_0::DatenartDeskriptor datenart{.runtimeVersion = "54.0.1",
                                                  .datenart = "Akte",
                                                  .vz = 2024,
                                                  .vzBeginnJahr = 2024,
                                                  .appVersion = "7",
                                                  .anwendung = "test",
                                                  .version = "1.0",
                                                  .rootElementName = "Akte",
                                                  .schemaSpecificationVersion = "2.0",
                                                  .dvlNamespace = "urn:test:akte",
                                                  .anhaengeVersion = "1",
                                                  .anhaengeNamespace = "urn:test:anhaenge"};

    std::vector<tolvarrules_54_0::ContainerDeskriptor> container{
        {.pfad = "/Akte"},
        {.pfad = "/Akte/Posten", .maxIndex = 3, .indexFelder = "Art"},
        {.pfad = "/Akte/Posten/Teil", .maxIndex = 2},
        {.pfad = "/Akte/Kind", .maxIndex = 5},
        {.pfad = "/Anlage", .maxIndex = 2, .maxUsb = 3},
    };

    /// The model numbers them by position.
    std::vector<tolvarrules_54_0::FeldDeskriptor> felder{
        {.uniqueName = "Name", .pfad = "/Akte/Name", .format = &synthetic::kText},
        {.uniqueName = "Code", .pfad = "/Akte/Code", .format = &synthetic::kCode},
        {.uniqueName = "Notiz", .pfad = "/Akte/Notiz", .maxZeile = 3, .format = &synthetic::kUncheckedText},
        {.uniqueName = "Intern", .pfad = "/Akte/Intern", .format = &synthetic::kText, .transientField = true},
        {.uniqueName = "Anzahl", .pfad = "/Akte/Anzahl", .format = &synthetic::kCount},
        {.uniqueName = "Betrag_0", .pfad = "/Akte/Betrag", .format = &synthetic::kAmount},
        {.uniqueName = "Datum", .pfad = "/Akte/Datum", .format = &synthetic::kDate},
        {.uniqueName = "Geburtstag", .pfad = "/Akte/Geburtstag", .format = &synthetic::kPartialDate},
        {.uniqueName = "Zeitraum", .pfad = "/Akte/Zeitraum", .format = &synthetic::kDateRange},
        {.uniqueName = "Saison", .pfad = "/Akte/Saison", .format = &synthetic::kSeason},
        {.uniqueName = "Zustimmung", .pfad = "/Akte/Zustimmung", .format = &synthetic::kJa},
        {.uniqueName = "Verheiratet", .pfad = "/Akte/Verheiratet", .format = &synthetic::kJaNein},
        {.uniqueName = "Steuernummer", .pfad = "/Akte/Steuernummer", .format = &synthetic::kTaxNumber},
        {.uniqueName = "Farbe", .pfad = "/Akte/Farbe", .format = &synthetic::kColour},
        {.uniqueName = "Land", .pfad = "/Akte/Land", .format = &synthetic::kCountry},
        {.uniqueName = "Art", .pfad = "/Akte/Posten/Art", .format = &synthetic::kKind, .indexField = true},
        {.uniqueName = "Betrag_1", .pfad = "/Akte/Posten/Betrag", .format = &synthetic::kAmount},
        {.uniqueName = "Text", .pfad = "/Akte/Posten/Text", .maxZeile = 2, .format = &synthetic::kText},
        {.uniqueName = "Menge", .pfad = "/Akte/Posten/Teil/Menge", .format = &synthetic::kCount},
        {.uniqueName = "Vorname",
         .pfad = "/Akte/Kind/Vorname",
         .format = &synthetic::kText,
         .explicitlyMandatory = true},
        {.uniqueName = "Alter", .pfad = "/Akte/Kind/Alter", .format = &synthetic::kCount},
        {.uniqueName = "Betreuung", .pfad = "/Akte/Kind/Betreuung", .format = &synthetic::kDateRange},
        {.uniqueName = "Nr", .pfad = "/Anlage/Nr", .format = &synthetic::kCount},
        {.uniqueName = "Wert", .pfad = "/Anlage/Wert", .format = &synthetic::kAmount},
    };

    /// The text of the table "Laender".
    std::string laender =
        "Land;Land_Display;Land.Waehrung;Kontinent\n"
        "DE;Deutschland;EUR;Europa\n"
        "FR;Frankreich;EUR;Europa\n"
        "JP;Japan;JPY;Asien\n";

    tolvarrules_54_0::FeldDeskriptor& feld(std::string_view uniqueName) {
        return felder.at(std::ranges::find(felder, uniqueName, &tolvarrules_54_0::FeldDeskriptor::uniqueName) -
                         felder.begin());
    }

    tolvarrules_54_0::ContainerDeskriptor& gruppe(std::string_view pfad) {
        return container.at(std::ranges::find(container, pfad, &tolvarrules_54_0::ContainerDeskriptor::pfad) -
                            container.begin());
    }
};

/// The meta model of the synthetic data kind, with its table cache. It has no payload reader or writer until a test
/// sets them.
class SyntheticModel {
public:
    explicit SyntheticModel(SyntheticTables tables = {})
        : tables_(numbered(std::move(tables))),
          tableCache_(makeTableCache(tables_.laender)),
          model_(tables_.datenart, std::array{tolvarrules_54_0::FeldTabelle(tables_.felder)}, tables_.container,
                 &tableCache_) {
        model_.getMetaDataValidierung().setLegalCharRanges(synthetic::kLegalChars);
    }

    tolvarrules_54_0::MetaDatenartVZApp& datenart() { return model_; }
    const tolvarrules_54_0::MetaDatenartVZApp& datenart() const { return model_; }
    const tolvarrules_54_0::IMetaDataValidierung& view() const { return model_.getMetaDataValidierung(); }
    const tolvarrules_54_0::IMetaFeld& feld(std::string_view pathOrUniqueName) const {
        return view().getMetaFeld(pathOrUniqueName);
    }

private:
    static SyntheticTables numbered(SyntheticTables tables) {
        std::int32_t nummer = 0;
        for (auto& feld : tables.felder) {
            feld.nummer = nummer++;
        }
        return tables;
    }

    static tolvarrules_54_0::ITableCache makeTableCache(const std::string& text) {
        return tolvarrules_54_0::ITableCache(std::array{CompressedTable("Laender", text).deskriptor()});
    }

    SyntheticTables tables_;
    tolvarrules_54_0::ITableCache tableCache_;
    tolvarrules_54_0::MetaDatenartVZApp model_;
};

}  // namespace test_support
