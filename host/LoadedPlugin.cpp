/*
 * Loads a plugin library, lets it describe itself and later finds the export that makes a service.
 * The constructor hands the object to the plugin's initialise export; what the plugin reports
 * through that interface fills `description_`, where `getExportName` looks for `createService`.
 * The order of the members matters: Xerces is initialised before the library loads and terminated
 * only after it is gone.
 */
#include "host/LoadedPlugin.h"

#include <algorithm>
#include <mutex>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace vesk::host {
namespace {

/// Xerces counts its users, but without a lock.
constinit std::mutex xercesMutex;

}  // namespace

LoadedPlugin::XercesUse::XercesUse() {
    const std::lock_guard lock(xercesMutex);
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException&) {
        // When this leaves the constructor, the destructor does not run, so a failed Initialize
        // gets no Terminate.
        throw std::runtime_error("Xerces cannot be initialised");
    }
}

LoadedPlugin::XercesUse::~XercesUse() {
    const std::lock_guard lock(xercesMutex);
    xercesc::XMLPlatformUtils::Terminate();
}

LoadedPlugin::LoadedPlugin(const std::string& path) : library_(path) {
    // An exception of the plugin must not leave the constructor: its code would be unloaded on the way.
    std::string reason = "no reason given";
    try {
        if (initialize()) {
            return;
        }
    } catch (const std::exception& error) {
        // Copies the text into the host's own string, so the exception thrown below needs nothing
        // from the library.
        reason = error.what();
    } catch (...) {
        reason = "unknown exception";
    }
    throw std::runtime_error("The plugin " + path + " cannot be initialised: " + reason);
}

bool LoadedPlugin::initialize() {
    if (!library_.getFunction<iface::InitializeFunc>(iface::kInitializeExport)(this)) {
        return false;
    }
    library_.getFunction<iface::GetTypesFunc>(iface::kGetTypesExport)(description_.types);
    return true;
}

void LoadedPlugin::setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                                  const std::string& extraVersion) {
    description_.productVersion = productVersion;
    description_.fileVersion = fileVersion;
    description_.extraVersion = extraVersion;
}

void LoadedPlugin::registerService(iface::ServiceId id, const std::string& exportName, const std::string& pluginName,
                                   const iface::PluginInfo& info) {
    description_.services.push_back({id, exportName, pluginName, info});
}

// If an id was registered twice, the first registration wins. The reference points into
// `description_.services`, so a later registration could invalidate it.
const std::string& LoadedPlugin::getExportName(iface::ServiceId id) const {
    const auto found = std::ranges::find(description_.services, id, &ServiceRegistration::id);
    if (found == description_.services.end()) {
        throw std::runtime_error("Das Plugin bietet den Dienst " + std::to_string(static_cast<int>(id)) + " nicht an");
    }
    return found->exportName;
}

}  // namespace vesk::host
