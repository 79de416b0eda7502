#pragma once

#include <string_view>

// The names and values of the print variables that more than one print class knows, or that the template depends on
// for its layout. The names that the host chooses are in host/api/print/VariableNames.h.

namespace vesk::print2::keys {

constexpr std::string_view kJa = "ja";
constexpr std::string_view kNein = "nein";

/// Global, set by the host: 1 for a server, 2 for a client.
constexpr std::string_view kHostBetriebsmodus = "vesk.betriebsmodus";
/// Global: `kClient`, `kServer` or `kUnbekannt`.
constexpr std::string_view kBetriebsmodus = "export.veskprint.betriebsmodus";
constexpr std::string_view kClient = "client";
constexpr std::string_view kServer = "server";
constexpr std::string_view kUnbekannt = "unbekannt";

/// Global: the renderer's version, such as "43, 2, 4, 0".
constexpr std::string_view kPrintVersion = "vesk.print.veskPrintVersion";
/// Global: the file name of the plugin's module without its extension.
constexpr std::string_view kPluginName = "vesk.print.PluginName";
/// Global: the plugin's version, written like `kPrintVersion`.
constexpr std::string_view kPluginVersion = "vesk.print.PluginVersion";

/// Global: `kJa` or `kNein`.
constexpr std::string_view kIstSigniert = "export.steuerfall.istSigniert";
/// `kJa` or `kNein`.
constexpr std::string_view kIstTestfall = "export.steuerfall.istTestfall";

/// The type of the document; the plugin only reads it.
constexpr std::string_view kDokumentTyp = "export.dokument.typ";
constexpr std::string_view kDokumentTypFzd = "FZD";

/// The code of the kind of return, which is exported under both names.
constexpr std::string_view kUnterfallart = "export.meta.unterfallart";
constexpr std::string_view kAnmeldetyp = "export.steuerfall.anmeldetyp";
constexpr std::string_view kAnmeldungszeitraum = "export.anmeldungszeitraum";
constexpr std::string_view kSteuernummer = "export.steuernummer";
/// The assessment year, set by the host.
constexpr std::string_view kVeranlagungszeitraum = "export.meta.veranlagungszeitraum";

/// Global, set by the template: how a truth value is written in the print and beside its Kennzahl.
constexpr std::string_view kTrueDrucktext = "k_true_drucktext";
constexpr std::string_view kFalseDrucktext = "k_false_drucktext";
constexpr std::string_view kTrueKennzahltext = "k_true_kennzahltext";
constexpr std::string_view kFalseKennzahltext = "k_false_kennzahltext";

}  // namespace vesk::print2::keys
