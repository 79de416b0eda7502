#pragma once

#include "runtime/interfaces/meta/Deskriptoren.h"

// What holds for the 2024 return as a whole. Its fields are in Felder.cpp.

namespace vesk_ustva_2024 {

/// The two namespaces must equal the target namespaces of the schemas that the plugin serves.
inline constexpr tolvarrules_54_0::DatenartDeskriptor kDatenart{
    .runtimeVersion = "54.0.1",
    .dezimaltrenner = '.',
    .datenart = "UStVA",
    .vz = 2024,
    .vzBeginnJahr = 2024,
    .appVersion = "2024",
    .anwendung = "vesk",
    .version = "3.0",
    .vzBasiert = true,
    .rootGroupLevelAsRoot = true,
    .rootElementName = "Anmeldungssteuern",
    .schemaSpecificationVersion = "2.0",
    .dvlNamespace = "urn:vesk:ustva:2024",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "urn:vesk:anhaenge:1",
    .w29dv = true,
};

/// The group elements. Each occurs at most once.
inline constexpr tolvarrules_54_0::ContainerDeskriptor kContainer[] = {
    {.pfad = "/Anmeldungssteuern"},
    {.pfad = "/Anmeldungssteuern/DatenLieferant"},
    {.pfad = "/Anmeldungssteuern/Steuerfall"},
    {.pfad = "/Anmeldungssteuern/Steuerfall/Berater"},
    {.pfad = "/Anmeldungssteuern/Steuerfall/Mandant"},
    {.pfad = "/Anmeldungssteuern/Steuerfall/Unternehmer"},
    {.pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung"},
    {.pfad = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung"},
    {.pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung"},
    {.pfad = "/Anmeldungssteuern/Portal"},
};

/// The characters that a value may hold: the line breaks and most of what ISO 8859-15 prints.
inline constexpr tolvarrules_54_0::LegalCharRange kLegalChars[] = {
    {0x000A, 0x000A},  // line feed
    {0x000D, 0x000D},  // carriage return
    {0x0020, 0x007E},  // printable ASCII
    {0x00A1, 0x00A3},  // ¡ ¢ £
    {0x00A5, 0x00A5},  // ¥
    {0x00A7, 0x00A7},  // §
    {0x00AA, 0x00AC},  // ª « ¬
    {0x00AE, 0x00B3},  // ® ¯ ° ± ² ³
    {0x00B5, 0x00B5},  // µ
    {0x00B9, 0x00BB},  // ¹ º »
    {0x00BF, 0x00FF},  // ¿ to ÿ
    {0x0152, 0x0153},  // Œ œ
    {0x0160, 0x0161},  // Š š
    {0x0178, 0x0178},  // Ÿ
    {0x017D, 0x017E},  // Ž ž
    {0x20AC, 0x20AC},  // €
};

}  // namespace vesk_ustva_2024
