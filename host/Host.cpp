/*
 * Carries each request to a service of the loaded plugin and returns its code together with the
 * collected value. Every public call that reaches a service runs inside callPlugin, which sets up
 * the log for the thread and turns an exception into a result code. Checking and printing share
 * readAndProcess, where reading must succeed before processing starts. Printing goes on only after
 * a check without errors, and creates a missing folder just before the plugin writes.
 */
#include "host/Host.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/LoadedPlugin.h"
#include "host/Schemas.h"
#include "host/defdaten/Defdaten.h"
#include "host/objects/Request.h"
#include "host/objects/ResultCollector.h"
#include "host/objects/ThreadLogger.h"
#include "host/print/PrintService.h"
#include "util/ResultCode.h"
#include "util/platform/FileContent.h"
#include "util/platform/Files.h"
#include "util/platform/Process.h"

namespace vesk::host {
namespace {

constexpr char kPluginFileName[] = "pvoxUStVA_2024.so";

/// The service can only be asked by key.
constexpr const char* kPropertyKeys[] = {
    "verfahren",
    "datenArt",
    "allowNonAuthenticatedTransmission",
    "allowAuthenticatedTransmission",
    "allowPrinting",
    "validateXmlFull",
    "allowMultipleData",
    "isBetaVersion",
    "validReceiver",
};

/// Runs `operation`, which fills the value and gives the code, with the environment's log.
template <typename Value, typename Operation>
Answer<Value> callPlugin(const Environment& environment, Operation operation) {
    // Must exist before the operation runs: print fetches it through ThreadLogger::getCurrent, and
    // the handlers below write to it.
    ThreadLogger logger(environment);
    // The code stays like this if the operation throws. The value then keeps whatever had been
    // filled in before, such as the findings made so far.
    Answer<Value> answer{.code = util::VESK_GLOBAL_UNKNOWN};
    try {
        answer.code = operation(answer.value);
    } catch (const std::exception& error) {
        logger.log(iface::LogLevel::Error, std::string("Unbehandelte Ausnahme: ") + error.what());
    } catch (...) {
        logger.log(iface::LogLevel::Error, "Unbehandelte Ausnahme unbekannten Typs");
    }
    return answer;
}

// The code of a failed read is returned unchanged, and no collector is made. Otherwise the
// findings reach the report through the collector while the service processes the request.
int readAndProcess(iface::ITolvarDataProcessingService& service, Request& request, const Defdaten& defdaten,
                   CheckReport& report) {
    if (const int code = service.read(request); code != util::VESK_OK) {
        return code;
    }
    ResultCollector results(report, request.getXmlDaten().size());
    return service.process(request, &defdaten, results);
}

/// The folder that the pattern names before any "%t"; empty unless it is missing.
std::string findMissingFolder(std::string_view pattern) {
    // For "out/block-%t.pdf" this leaves "out/block-", whose parent is "out". Without "%t", find
    // gives npos and the whole pattern is kept.
    const std::filesystem::path start = util::platform::toNativePath(pattern.substr(0, pattern.find("%t")));
    std::error_code error;
    // A bare file name has an empty parent, which does not exist either, but the result is then
    // empty and so counts as not missing. If the lookup itself fails, the folder is taken for
    // missing and its creation reports the reason.
    return std::filesystem::exists(start.parent_path(), error) ? std::string() : start.parent_path().string();
}

// Logs a failure of the file system and returns false, so that print can answer with its own code.
// Any other exception passes on to callPlugin.
bool createFolder(const std::string& folder, iface::IPluginLogger& logger) {
    try {
        util::platform::createDirectories(folder);
        return true;
    } catch (const std::system_error& error) {
        logger.log(iface::LogLevel::Error,
                   "Der Ordner \"" + folder + "\" kann nicht angelegt werden: " + error.code().message());
        return false;
    }
}

}  // namespace

std::string Host::getDefaultPluginPath() {
    // Only the folder of the module's path is kept, so the plugin is expected right beside that
    // module.
    return std::filesystem::path(util::platform::modulePath(kPluginFileName)).replace_filename(kPluginFileName);
}

Host::Host(const std::string& pluginPath) : plugin_(std::make_unique<LoadedPlugin>(pluginPath)) {}

// Defined here, where LoadedPlugin is a complete type, as the unique_ptr needs it for the
// deletion.
Host::~Host() = default;

const PluginDescription& Host::getDescription() const {
    return plugin_->getDescription();
}

Answer<CheckReport> Host::check(std::string envelope, const RequestOptions& options,
                                const Environment& environment) const {
    return callPlugin<CheckReport>(environment, [&](CheckReport& report) {
        const auto service = plugin_->createService<iface::ITolvarDataProcessingService>(
            iface::ServiceId::DataProcessing, environment.settings);
        Request request(std::move(envelope), options, report);
        // The temporary Defdaten lives until the end of this statement and thus through the whole
        // processing.
        return readAndProcess(*service, request, Defdaten(), report);
    });
}

// The order matters: the name of the PDF file is tested before any work, then the envelope is read
// and checked, and only then are a folder and files created. Request and Defdaten stay the same
// for the check and the print.
Answer<CheckReport> Host::print(std::string envelope, const RequestOptions& options,
                                const Environment& environment) const {
    return callPlugin<CheckReport>(environment, [&](CheckReport& report) -> int {
        // Never null here, as callPlugin has just set up the logger on this thread.
        iface::IPluginLogger& logger = *ThreadLogger::getCurrent();
        // The plugin's paths would make it a separator, and the folders are made here before the plugin could refuse.
        if (!util::platform::survivesFilePath(options.pdfPattern)) {
            logger.log(
                iface::LogLevel::Error,
                "Der Name der PDF-Datei darf keinen Backslash enthalten, da dieser hier Teil eines Namens ist: " +
                    options.pdfPattern);
            return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
        }
        // With several blocks the plugin would turn "out/" into hidden files.
        if (!std::filesystem::path(util::platform::toNativePath(options.pdfPattern)).has_filename()) {
            logger.log(iface::LogLevel::Error, "Der Name der PDF-Datei fehlt");
            return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
        }
        const auto service = plugin_->createService<iface::ITolvarDataProcessingService>(
            iface::ServiceId::DataProcessing, environment.settings);
        Request request(std::move(envelope), options, report);
        // An envelope with errors is to leave no folder behind, so during its check there is nothing to test yet.
        const std::string missingFolder = findMissingFolder(options.pdfPattern);
        if (!missingFolder.empty()) {
            request.skipWriteTest();
        }
        const Defdaten defdaten;
        const int checked = readAndProcess(*service, request, defdaten, report);
        // Hints do not prevent printing; any other code ends the call before something is written.
        if (checked != util::VESK_OK && checked != util::VESK_GLOBAL_HINWEISE) {
            return checked;
        }
        if (!missingFolder.empty() && !createFolder(missingFolder, logger)) {
            return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
        }
        print::PrintService printService(logger);
        const int printed = service->print(request, &defdaten, printService);
        // A successful print gives back the code of the check, so that VESK_GLOBAL_HINWEISE is not
        // lost behind VESK_OK.
        return printed == util::VESK_OK ? checked : printed;
    });
}

Answer<iface::PropertyList> Host::getProperties(const Environment& environment) const {
    return callPlugin<iface::PropertyList>(environment, [&](iface::PropertyList& properties) {
        const auto service = plugin_->createService<iface::IProcessingInfoService>(iface::ServiceId::ProcessingInfo,
                                                                                   environment.settings);
        for (const char* key : kPropertyKeys) {
            // A key for which the service returns false is left out, so the list may be shorter
            // than kPropertyKeys but keeps its order. The value is a new string on each round,
            // which makes the move harmless.
            if (std::string value; service->getProperty(key, value)) {
                properties.emplace_back(key, std::move(value));
            }
        }
        return util::VESK_OK;
    });
}

Answer<SchemaSet> Host::getSchemas(const Environment& environment) const {
    return callPlugin<SchemaSet>(environment, [&](SchemaSet& set) {
        const auto service = plugin_->createService<iface::ISchemaResolverService>(iface::ServiceId::SchemaResolver,
                                                                                   environment.settings);
        // A braced list is evaluated from left to right, so the description is fetched before the
        // schemas are collected. The service must live until both are done.
        set = {service->getDescription(), collectSchemas(*service)};
        return util::VESK_OK;
    });
}

// Here the service's own code is the answer, unlike in getProperties and getSchemas, which give
// VESK_OK unless something throws. The service is a temporary that lasts until its call has
// returned.
Answer<std::string> Host::getSelectList(const std::string& feld, const Environment& environment) const {
    return callPlugin<std::string>(environment, [&](std::string& xml) {
        return plugin_->createService<iface::ISelectListService>(iface::ServiceId::SelectList, environment.settings)
            ->getSelectList(feld, xml);
    });
}

}  // namespace vesk::host
