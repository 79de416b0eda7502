#pragma once

#include <memory>
#include <string>

#include "host/Environment.h"
#include "host/RequestOptions.h"
#include "host/Results.h"
#include "host/api/PropertyList.h"
#include "host/api/Visibility.h"

namespace vesk::host {

class LoadedPlugin;

/// The way into the host library for programs and tests. An object keeps Xerces initialised and the plugin loaded;
/// when the last one is destroyed the plugin is unloaded, and a new one loads it again.
///
/// Any number of threads may call one object at once: every call makes its own service and uses only the
/// `Environment` that it was given. No exception of the plugin leaves a call; it becomes a log line and the code
/// VESK_GLOBAL_UNKNOWN.
class VESK_API Host {
public:
    /// "pvoxUStVA_2024.so" beside the host library.
    static std::string getDefaultPluginPath();

    /// Throws `std::runtime_error` when the plugin cannot be loaded or initialised.
    explicit Host(const std::string& pluginPath = getDefaultPluginPath());
    ~Host();

    const PluginDescription& getDescription() const;

    /// Reads and processes a transfer envelope. VESK_GLOBAL_PRUEF_FEHLER and VESK_GLOBAL_HINWEISE say what was found
    /// in a complete check; with any other code but 0 the check broke off, and the log has the reason.
    Answer<CheckReport> check(std::string envelope, const RequestOptions& options = {},
                              const Environment& environment = {}) const;

    /// Like `check`, and then, unless it found errors or broke off, writes a PDF per block by `options.pdfPattern`.
    /// Just before, it creates the missing folders that the pattern names ahead of any "%t". When all PDFs are written
    /// the code is that of the check. Printing stops at the first block that fails; the PDFs of those before it stay.
    Answer<CheckReport> print(std::string envelope, const RequestOptions& options,
                              const Environment& environment = {}) const;

    /// The processing properties that the plugin has a value for.
    Answer<iface::PropertyList> getProperties(const Environment& environment = {}) const;

    /// The envelope's schema with all that it includes or imports, be they the plugin's or the host's.
    Answer<SchemaSet> getSchemas(const Environment& environment = {}) const;

    /// The XML document with the select list of one field path, or with all lists when `feld` is empty.
    Answer<std::string> getSelectList(const std::string& feld, const Environment& environment = {}) const;

private:
    std::unique_ptr<const LoadedPlugin> plugin_;
};

}  // namespace vesk::host
