/*
 * Fixes the spellings that tie a meta model to the tables behind `findFeldtypInfo` and
 * `FeldtypVordefiniertRegistry`. Both compare the whole text, so changing a value here changes
 * what a model has to write.
 */
#pragma once

#include <string_view>

/// The names by which a meta model asks for a predefined field type; case matters.
namespace tolvarrules_54_0::FeldtypName {

// The format `kSteuernummer` in Formate.h repeats this text as a literal, so the two must change
// together.
inline constexpr std::string_view kSteuernummer = "Steuernummer";
inline constexpr std::string_view kBundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view kLaenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view kEWAz = "EinheitswertAktenzeichen";
inline constexpr std::string_view kDatumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view kDatumTTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view kBIC = "BIC";
inline constexpr std::string_view kIBAN = "IBAN";
inline constexpr std::string_view kIBANinternational = "IBANinternational";
inline constexpr std::string_view kEMail = "EMail";
// The value has a capital D, unlike the constant's name; "IdNr" would find nothing.
inline constexpr std::string_view kIdNr = "IDNr";
inline constexpr std::string_view kBundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view kWIdNr = "WirtschaftsIdentifikationsnummer";
inline constexpr std::string_view kWIdNrU = "WirtschaftsIdentifikationsnummerU";
inline constexpr std::string_view kStrafAz = "StrafAktenzeichen";
inline constexpr std::string_view kUStIdNr = "UStIdNr";
inline constexpr std::string_view kDeutscheUStIdNr = "deutscheUStIdNr";

}  // namespace tolvarrules_54_0::FeldtypName
