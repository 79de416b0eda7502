#pragma once

#include <string>
#include <string_view>

#include "comp/veskqov2/Namespaces.h"
#include "comp/veskqov2/print/fixations/AbsenderFelder.h"
#include "host/api/IPrintDaten.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/VariableNames.h"

namespace vesk::print2::businesslogic {

/// The names of the template parameters from which `BaseFixation2::exportDokumentTexte` chooses.
struct DokumentTextParameter {
    std::string_view beschreibung1;      ///< With a description, first variant.
    std::string_view beschreibung2;      ///< With a description, second variant.
    std::string_view ersatztext1;        ///< Without a description, first variant.
    std::string_view ersatztext2;        ///< Without a description, second variant.
    std::string_view unterschriftlinie;  ///< Without a description.
};

/// Works out the print variables that the returns of all data kinds share. No template names it: the fixation of a
/// data kind makes one, calls `exportVariables` and then the single exports that it needs. It keeps no state and is
/// called on the renderer's thread.
///
/// `parameters` are the variables of the template's fixation entry, of which a missing one reads as empty; `exports`
/// receives the results.
///
/// A sender block is the variables "export.absender.<nummer>." with the endings "ueberschrift", "name",
/// "strasseMitHausNr", "plzort", "telefonnr" and "email". The last two are set only when there is a value, behind the
/// parameters "absender.prefix.telefonnr" and "absender.prefix.email".
class BaseFixation2 : public FormatFixationExternalClass {
public:
    /// Exports signing, test case, operating mode, versions, hash code, time of transmission, the fields that the
    /// template lists, and the print mode. Throws a `PrintException`, and sets nothing, when the state lacks its
    /// data-set service, its block or its global variables.
    void exportVariables(FormatState& state, BaseIntrusivePtr<BaseObject> handle, const SimplyTypedMap& parameters,
                         SimplyTypedMap& exports) override;
    void finish(FormatState& /*state*/) override {}

    /// Exports the tax number in the notation of its state, behind the parameter "prefix.steuernummer". False, and
    /// nothing is set, when there are no definition data or they cannot convert it.
    virtual bool exportSteuernummer(const iface::IDefdatenHost* defdaten, const std::string& steuernummer,
                                    const SimplyTypedMap& parameters, SimplyTypedMap& exports, std::string_view key);

    /// Exports a sender block from the first of the domestic, foreign and post-box addresses that is filled. False
    /// when the sender has no name or `art` is unknown; the heading is set even then.
    virtual bool exportAbsenderByRecords(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                         int nummer, std::string_view ueberschrift, AbsenderArt art,
                                         const AbsenderRecords& records);

    /// Exports a sender block. False, and nothing is set, when the sender has neither a Bezeichnung nor a name.
    virtual bool exportAbsender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                int nummer, std::string_view ueberschrift, const AbsenderPfade& pfade);

    /// Exports a period as "Januar 2024", "1. Kalendervierteljahr 2024" or, when it is empty, "Kalenderjahr 2024".
    /// Always true; throws `boost::bad_lexical_cast` when the period is no integer.
    virtual bool exportZeitraum(SimplyTypedMap& exports, std::string_view key, std::string_view jahr,
                                std::string_view zeitraum);

    /// Whether the block is transmitted with a signature. Throws a `PrintException` for null.
    virtual bool isSigniert(const iface::IPrintDaten* daten);

    /// Exports "export.block103031.beschreibung" and, without a description, "export.block1030.unterschriftlinie".
    /// For some document types a description is exported sentence by sentence, under that name with ".1", ".2" and
    /// so on.
    virtual void exportDokumentTexte(bool mitBeschreibung, bool ersteVariante, const DokumentTextParameter& names,
                                     const SimplyTypedMap& parameters, SimplyTypedMap& exports);

    /// Exports "export.steuernamen", the names of one or two taxpayers. Their paths are the parameters
    /// "feldid.stpfl1.nachname", "feldid.stpfl1.vorname" and the same two for "stpfl2".
    virtual void exportSteuernamen(const DataSetServiceVESKDataImpl& service, const SimplyTypedMap& parameters,
                                   SimplyTypedMap& exports);

    /// Exports the data supplier's sender block, even when all its fields are missing.
    void exportDatenlieferant(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports, int nummer,
                              std::string_view ueberschrift, const DatenlieferantPfade& pfade);

    /// Exports "export.meta.finanzamtname": the name of the block's recipient, or its number when no name is known.
    void exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exports);

    /// Exports "veskprint.output.filename". It holds text of the payload unchecked, so it must not be opened as a path.
    void exportOutputFilename(const iface::IProcessingParameters& processing, std::string_view jahr,
                              std::string_view steuernummer, SimplyTypedMap& exports);

    // The steps of `exportVariables`, which a derived fixation may replace.

    /// Sets the global `keys::kBetriebsmodus` unless it exists. Throws a `PrintException` without a data-set service.
    virtual void exportOperatingMode(FormatState& state, FormatStateVariables& globals);
    /// Exports "export.meta.programmversion" and, when the caller of the host gave one, "export.meta.fusstext".
    virtual void exportVersionen(const iface::IPrintDaten& daten, const FormatStateVariables& globals,
                                 const SimplyTypedMap& parameters, SimplyTypedMap& exports);
    /// Called when `exportOperatingMode` has set that mode.
    virtual void onClientMode(FormatStateVariables& /*globals*/) {}
    virtual void onServerMode(FormatStateVariables& /*globals*/) {}
    /// A version without its last part: "43, 2, 4, 0" gives "43.2.4".
    virtual std::string formatVersion(std::string_view text);
    /// A module's name without the prefix of all plugins: "pvoxUStVA_2024" gives "UStVA_2024".
    virtual std::string stripPluginPrefix(std::string_view text);
    /// Exports "export.hashcode" unless the hash is empty.
    virtual void exportHashcode(std::string_view hash, SimplyTypedMap& exports);
    /// Exports "export.meta.datenuebermittlung.datum" and ".zeit" unless the time of transmission is blank.
    virtual void exportUebermittlungszeitpunkt(const iface::IPrintDaten* daten, SimplyTypedMap& exports);
    /// In the debug print mode, exports the fields "<debugName>.1", "<debugName>.2" and so on up to the first that is
    /// missing. The property `debugName` of each names its variable.
    virtual void exportDebugVariables(FormatState& state, SimplyTypedMap& exports, std::string_view debugName);
    /// Sets the global `keys::kIstSigniert` unless it exists. It does not ask a derived class's `isSigniert`.
    virtual void exportSigniert(FormatStateVariables& globals, const iface::IPrintDaten* daten);
    /// Exports "datensatz.testmerker" and `keys::kIstTestfall`.
    virtual void exportTestfall(const iface::IPrintDaten& daten, SimplyTypedMap& exports);
    /// Exports "export.druckmodus" and the line "export.druckmodus.hinweis" that marks such a print.
    virtual void exportDruckmodus(PrintMode mode, SimplyTypedMap& exports);
    /// Exports each field whose path the parameter `listName` lists, separated by commas. A variable's name is the
    /// parameter "prefix.feldvariablen" and the path. `optional` is that of `exportDataField`.
    virtual void exportFeldvariablen(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                     std::string_view listName, bool optional);
};

}  // namespace vesk::print2::businesslogic
