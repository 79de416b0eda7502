// The variables that every print gets: `exportVariables` and its steps.

#include "comp/veskqov2/print/fixations/BaseFixation2.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintKeys.h"
#include "comp/veskqov2/print/PrintModes.h"
#include "host/api/IProcessingParameters.h"
#include "host/api/print/PrintUtil.h"
#include "util/date/Units.h"
#include "util/date/VeskDate.h"
#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::print2::businesslogic {
namespace {

using qov2::logDebug;
using qov2::logError;
using qov2::logWarning;

// Goes with `__LINE__` into each `PrintException` thrown below, so that the error names its place.
constexpr const char* kSourceName = "comp/veskqov2/print/fixations/BaseFixation2";
// Serves twice: it begins the paths of the numbered debug fields, and it is the property that each
// of those fields must carry.
constexpr std::string_view kDebugVariable = "VeskPrintDebugVariable";
constexpr std::string_view kPluginPrefix = "pvox";

/// The values of `keys::kHostBetriebsmodus`.
constexpr int kHostServer = 1;
constexpr int kHostClient = 2;

// The text for one print mode. The views point at string literals, so a copy may outlive the call
// that made it.
struct Druckmodus {
    std::string_view name;
    std::string_view hinweis;
    // False for a mode that cannot be printed with. Its texts are exported all the same, and the
    // hint is logged as an error as well.
    bool usable = true;
};

// The switch has no default label. A number cast to `PrintMode` that matches no enumerator falls
// through to the last return and is reported as invalid, which is not the same as `Unknown`.
Druckmodus describe(PrintMode mode) {
    switch (mode) {
    case PrintMode::Unknown:
        return {.name = "UNKNOWN", .hinweis = "Unbekannter Druckmodus", .usable = false};
    case PrintMode::Preview:
        return {.name = "PREVIEW", .hinweis = "*** Vorschau ***"};
    case PrintMode::Live:
        // One blank, so that a live print shows no marking while the variable still holds a text.
        return {.name = "LIVE", .hinweis = " "};
    case PrintMode::Debug:
        return {.name = "DEBUG", .hinweis = "*** Debugversion ***"};
    }
    return {.name = "UNGUELTIG", .hinweis = "Ungueltiger Druckmodus", .usable = false};
}

/// "YYYYMMDDhhmmss".
constexpr std::size_t kTimestampLength = 14;

/// Reads a time stamp "YYYYMMDDhhmmss" into `date`. False unless the text is just that, of a day that the calendar has
/// and a time that a clock shows.
bool readTimestamp(const std::string& text, util::VeskDate& date) {
    // Tests the shape before parsing: "2024-01-31" fails by its length, and a sign or a letter
    // among 14 characters fails by the digit test.
    if (text.size() != kTimestampLength || !std::ranges::all_of(text, [](char c) { return util::isAsciiDigit(c); })) {
        return false;
    }
    util::parseDateTime(text, date);
    // Digits alone do not make a date. "20230229101500" has the right shape, but 2023 has no 29
    // February, so `day.ok()` refuses it; an hour of 24 is refused by the comparison below.
    const std::chrono::year_month_day day{std::chrono::year(date.getYear()),
                                          std::chrono::month(static_cast<unsigned>(date.getMonth())),
                                          std::chrono::day(static_cast<unsigned>(date.getDay()))};
    // The calendar begins with year 1.
    return date.getYear() >= 1 && day.ok() && date.getHour() < util::kHoursPerDay &&
           date.getMinute() < util::kMinutesPerHour && date.getSecond() < util::kSecondsPerMinute;
}

const iface::ITransferDaten& getTransferDaten(const iface::IPrintDaten& daten) {
    return daten.getProcessingParameters().getTransferDaten();
}

void logVersandart(const iface::IPrintDaten& daten) {
    logDebug("Steuerfall Versandart: ", getTransferDaten(daten).getVersandart());
}

// For an empty value the variable is not touched at all, so a template can tell "not given" from
// "given".
void setUnlessEmpty(SimplyTypedMap& exports, std::string_view name, std::string_view value) {
    if (!value.empty()) {
        exports.setStringVariable(name, value);
    }
}

// The item's property `debugName` holds the name of the variable to set, and the field holds its
// value. A field with the property text "abc" and the value "12" sets the variable "abc" to "12".
void exportDebugField(const DataField& field, SimplyTypedMap& exports, std::string_view debugName) {
    // The cast gives null for any other kind of field. The test below must cover both the cast and
    // the item, because `item` is dereferenced right after it.
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    if (itemField == nullptr || !itemField->getDataItem()) {
        logError(
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data "
            "API benutzt werden!");
        return;
    }
    const AbstractDataItem& item = *itemField->getDataItem();
    if (const DataItemProperty* variable = item.findProperty(debugName)) {
        exports.setStringVariable(variable->text, field.getWert());
    } else {
        logError("Bei Feld mit ID >", debugName, "< ist die Eigenschaft >", item.getKennung(),
                 "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

void BaseFixation2::exportVariables(FormatState& state, BaseIntrusivePtr<BaseObject> /*handle*/,
                                    const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    const auto service = getDataSetService(state);
    if (!service) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", kSourceName, __LINE__);
    }
    const iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine VESKData Anbindung? Klasse nicht "
            "funktionsfaehig - BaseFixation wird abgebrochen",
            kSourceName, __LINE__);
    }
    const auto globals = getVariables(state, variable_scope_t::Global);
    if (!globals) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", kSourceName,
                             __LINE__);
    }

    // The order matters. Signing and operating mode go into the globals first, and the hooks
    // `onClientMode` and `onServerMode` run there too, so the later steps that read the globals
    // see what a derived fixation changed. The print mode comes last of the real exports, after
    // the field and debug variables, whose names are chosen by the template and the data.
    exportSigniert(*globals, daten);
    exportTestfall(*daten, exports);
    exportOperatingMode(state, *globals);
    exportVersionen(*daten, *globals, parameters, exports);
    exportHashcode(getTransferDaten(*daten).getHashcode(), exports);
    exportUebermittlungszeitpunkt(daten, exports);
    // Both lists take the same path through the code; they differ only in the flag that is handed
    // on to `exportDataField`.
    exportFeldvariablen(state, parameters, exports, "feldvariablen.feldids", /*optional=*/false);
    exportFeldvariablen(state, parameters, exports, "feldvariablen.feldids.optional", /*optional=*/true);
    exportDebugVariables(state, exports, kDebugVariable);
    exportDruckmodus(getPrintMode(*globals), exports);
    exports.setStringVariable("export.meta.copyright", "");
}

bool BaseFixation2::isSigniert(const iface::IPrintDaten* daten) {
    // Null throws instead of counting as unsigned, so that a missing block cannot be printed as an
    // unsigned one.
    if (daten == nullptr) {
        logError("Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", kSourceName, __LINE__);
    }
    logVersandart(*daten);
    return getTransferDaten(*daten).istSigniert();
}

void BaseFixation2::exportSigniert(FormatStateVariables& globals, const iface::IPrintDaten* daten) {
    // Runs before the test for an existing value, so null throws even when the flag is already
    // set. The dereference of `daten` further down relies on this.
    const bool signiert = BaseFixation2::isSigniert(daten);
    // The first value wins: a flag that was set before this step stays as it is, even when it
    // differs from what the block says.
    if (globals.isDefined(keys::kIstSigniert)) {
        logDebug("Ausdruck gilt bereits als signiert: ", globals.getString(keys::kIstSigniert));
        return;
    }
    logVersandart(*daten);
    globals.setStringVariable(keys::kIstSigniert, signiert ? keys::kJa : keys::kNein);
    logDebug(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestfall(const iface::IPrintDaten& daten, SimplyTypedMap& exports) {
    const iface::ITransferDaten& transfer = getTransferDaten(daten);
    const std::string testmerker = transfer.getTestmerker();
    // The marker is exported as it stands, also when it is empty; only the flag below interprets
    // it.
    exports.setStringVariable("datensatz.testmerker", testmerker);
    logDebug("Testmerker: ", testmerker);
    logDebug("Hersteller: ", transfer.getHerstellerId());

    // Compared as text and not as a number: an empty marker, "0" and nine zeros mean no test case,
    // whereas "00" would count as one.
    const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    logDebug(testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports.setStringVariable(keys::kIstTestfall, testfall ? keys::kJa : keys::kNein);
}

void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& globals) {
    // Only a precondition: nothing is read from the service in this step.
    if (!getDataSetService(state)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", kSourceName,
                             __LINE__);
    }
    // A mode that is already set is kept, and neither hook is called for it.
    if (globals.isDefined(keys::kBetriebsmodus)) {
        return;
    }
    if (!globals.isDefined(keys::kHostBetriebsmodus)) {
        logWarning("Betriebsmodus per Variable ", keys::kHostBetriebsmodus,
                   " NICHT angegeben - Annahme: Client - Betrieb");
        // A host that says nothing is taken for a client, hook included. That differs from a host
        // that gives an unusable value, which ends as unknown below.
        globals.setStringVariable(keys::kBetriebsmodus, keys::kClient);
        onClientMode(globals);
        return;
    }

    // Text that is no integer becomes 0, which matches neither constant. So "2" gives the client
    // mode, while "x" and "3" both give the unknown mode, which is logged as an error and calls no
    // hook.
    const int hostMode = util::fromStringOrDefault<int>(globals.getString(keys::kHostBetriebsmodus), 0);
    const std::string_view mode = hostMode == kHostServer   ? keys::kServer
                                  : hostMode == kHostClient ? keys::kClient
                                                            : keys::kUnbekannt;
    globals.setStringVariable(keys::kBetriebsmodus, mode);
    // The hooks come after the global is set, so an override can already read the new mode.
    if (hostMode == kHostServer) {
        onServerMode(globals);
    } else if (hostMode == kHostClient) {
        onClientMode(globals);
    } else {
        logError("Unbekannter Betriebsmodus von veskprint: ", hostMode);
    }
    logDebug("VESKPrint Betriebsmodus: ", mode);
}

void BaseFixation2::exportVersionen(const iface::IPrintDaten& daten, const FormatStateVariables& globals,
                                    const SimplyTypedMap& /*parameters*/, SimplyTypedMap& exports) {
    setUnlessEmpty(exports, "export.meta.fusstext", daten.getProcessingParameters().getFusstext());

    // The version and the name pass through virtual methods, so a derived fixation can change the
    // parts without building the line anew.
    const std::string printVersion = formatVersion(globals.getString(keys::kPrintVersion));
    const std::string pluginName = stripPluginPrefix(globals.getString(keys::kPluginName));
    const std::string pluginVersion = formatVersion(globals.getString(keys::kPluginVersion));
    // With "43, 2, 4, 0" for both versions and the plugin "pvoxUStVA_2024" the line reads
    // "gedruckt mit VESK-Print 43.2.4/UStVA_2024 43.2.4".
    exports.setStringVariable("export.meta.programmversion",
                              "gedruckt mit VESK-Print " + printVersion + '/' + pluginName + ' ' + pluginVersion);
}

std::string BaseFixation2::formatVersion(std::string_view text) {
    // Works from the inside out: "43, 2, 4, 0" is cut at the last comma to "43, 2, 4", becomes
    // "43. 2. 4" and, without blanks, "43.2.4".
    return util::replaceAll(util::replaceAll(util::textBeforeLast(text, ","), ",", "."), " ", "");
}

std::string BaseFixation2::stripPluginPrefix(std::string_view text) {
    // Only a prefix at the very start is removed, once and with exact case; any other name is
    // returned unchanged.
    return std::string(text.starts_with(kPluginPrefix) ? text.substr(kPluginPrefix.size()) : text);
}

void BaseFixation2::exportHashcode(std::string_view hash, SimplyTypedMap& exports) {
    setUnlessEmpty(exports, "export.hashcode", hash);
}

void BaseFixation2::exportUebermittlungszeitpunkt(const iface::IPrintDaten* daten, SimplyTypedMap& exports) {
    // Null is logged and skipped here, in contrast to `exportSigniert`, which throws.
    if (daten == nullptr) {
        logError("Steuerfall ist nicht gesetzt!");
        return;
    }
    // Anything else would print the present moment or an impossible date as the time of transmission.
    util::VeskDate zeitpunkt;
    if (!readTimestamp(getTransferDaten(*daten).getUebermittlungszeitpunkt(), zeitpunkt)) {
        logDebug("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    // "20240131093005" gives the date "31.01.2024" and the time "09:30:05".
    setUnlessEmpty(exports, "export.meta.datenuebermittlung.datum", zeitpunkt.format("%d.%m.%Y"));
    setUnlessEmpty(exports, "export.meta.datenuebermittlung.zeit", zeitpunkt.format("%H:%M:%S"));
}

void BaseFixation2::exportFeldvariablen(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                        std::string_view listName, bool optional) {
    const std::string prefix = parameters.getString("prefix.feldvariablen");
    // Each entry is both the path that is read and the end of the variable's name: with the prefix
    // "x." the entry "abc" is read from "abc" and exported as "x.abc". The empty last argument
    // means that no text is put before the value.
    for (const std::string& path : PrintUtil_splitStringX(parameters.getString(listName), ',')) {
        exportDataField(state, path, exports, prefix + path, optional, "");
    }
}

// Missing prerequisites end this step without an exception, because a print does not depend on its
// debug variables.
void BaseFixation2::exportDebugVariables(FormatState& state, SimplyTypedMap& exports, std::string_view debugName) {
    const auto service = getDataSetService(state);
    if (!service) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        logError("Keine Steuerfalldaten vorhanden. Besteht eine VESKData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    const auto globals = getVariables(state, variable_scope_t::Global);
    if (!globals) {
        return;
    }
    if (getPrintMode(*globals) != PrintMode::Debug) {
        logDebug(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }

    const std::string prefix = std::string(debugName) + '.';
    // The numbers must run from 1 without a gap: with the fields 1, 2 and 4 the loop ends at 3 and
    // never reaches 4. A field that `exportDebugField` rejects does not end the loop, since only a
    // missing field does.
    for (unsigned number = 1; const auto field = service->getDataField(prefix + std::to_string(number)); ++number) {
        exportDebugField(*field, exports, debugName);
    }
}

// Both variables are set for every mode, also for an unusable one. Such a mode is logged but does
// not stop the print.
void BaseFixation2::exportDruckmodus(PrintMode mode, SimplyTypedMap& exports) {
    const Druckmodus druckmodus = describe(mode);
    exports.setStringVariable("export.druckmodus", druckmodus.name);
    exports.setStringVariable("export.druckmodus.hinweis", druckmodus.hinweis);
    if (!druckmodus.usable) {
        logError(druckmodus.hinweis);
    }
}

}  // namespace vesk::print2::businesslogic
