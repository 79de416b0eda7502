#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "host/Results.h"
#include "host/api/IEinstellungen.h"
#include "host/api/Plugin.h"
#include "host/objects/HostContext.h"
#include "util/platform/SharedLibrary.h"

namespace vesk::host {

/// A plugin library that is loaded and has registered its services. Any thread may call it. Whatever the plugin has
/// made must be gone before this object is.
class LoadedPlugin final : private iface::IPluginHost {
public:
    /// Throws `std::runtime_error`.
    explicit LoadedPlugin(const std::string& path);

    const PluginDescription& getDescription() const { return description_; }

    /// `Service` is the interface that belongs to `id`, and `settings` must outlive the service. Throws
    /// `std::runtime_error` when the plugin offers none.
    template <typename Service>
    std::unique_ptr<Service> createService(iface::ServiceId id, const iface::IEinstellungen& settings) const {
        const std::string& exportName = getExportName(id);
        const auto factory = library_.getFunction<iface::ServiceFactoryFunc<Service>>(exportName);
        std::unique_ptr<Service> service(factory(new HostContext(settings)));
        if (!service) {
            throw std::runtime_error(exportName + " liefert keinen Dienst");
        }
        return service;
    }

private:
    /// Keeps Xerces initialised.
    struct XercesUse {
        XercesUse();
        ~XercesUse();

        XercesUse(const XercesUse&) = delete;
        XercesUse& operator=(const XercesUse&) = delete;
    };

    void setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                        const std::string& extraVersion) override;
    void registerService(iface::ServiceId id, const std::string& exportName, const std::string& pluginName,
                         const iface::PluginInfo& info) override;

    bool initialize();
    const std::string& getExportName(iface::ServiceId id) const;

    XercesUse xerces_;
    util::platform::SharedLibrary library_;
    PluginDescription description_;
};

}  // namespace vesk::host
