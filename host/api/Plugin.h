#pragma once

#include <list>
#include <map>
#include <string>

#include "host/api/Services.h"

/// The contract between the host library and a plugin. Its headers need the standard library only; both sides must
/// be built against the same one.
///
/// The life of a plugin, as the host drives it:
///
///  1. Export `getFactoryFuncById` (Factories.h), initialise Xerces-C and load the library.
///  2. Call its `InitializeFunc`, which registers the services with the `IPluginHost`.
///  3. Look a registered export name up and call it, as a `ServiceFactoryFunc`, for a service (Services.h).
///  4. Per request, call the data-processing service: `read`, `process` and, if wanted, `print`.
///  5. Delete everything that the plugin made, the requests' `INutzdaten` included, before Xerces-C is terminated and
///     the library is unloaded.
///
/// Throughout: texts are UTF-8. An `int` result is 0 or a code of util/ResultCodes.def. What is passed by reference
/// or raw pointer is borrowed for the call unless its operation says otherwise. A plugin starts no thread and calls
/// the host only on the thread that called it. Exceptions may leave any operation of a plugin; the host catches them.
namespace vesk::plugin2::iface {

/// The kinds of service that a plugin can register.
enum class ServiceId : int {
    SelectList = 1,      ///< `ISelectListService`
    DataProcessing = 2,  ///< `ITolvarDataProcessingService`
    ProcessingInfo = 4,  ///< `IProcessingInfoService`
    SchemaResolver = 7,  ///< `ISchemaResolverService`
};

/// What a plugin says about itself, such as "Datenart" and "Veranlagungszeitraum".
using PluginInfo = std::map<std::string, std::string>;

/// Takes a plugin's registration. Implemented by the host; called only from within the plugin's `InitializeFunc`.
/// The host copies what it keeps.
class IPluginHost {
public:
    virtual ~IPluginHost() = default;

    virtual void setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                                const std::string& extraVersion) = 0;
    /// Offers a service; `exportName` is the symbol of its `ServiceFactoryFunc`.
    virtual void registerService(ServiceId id, const std::string& exportName, const std::string& pluginName,
                                 const PluginInfo& info) = 0;
};

// The exports of a plugin. All are `extern "C"` and may be called on any thread.

/// Reports the versions and registers the services; true on success. `host` is not null.
using InitializeFunc = bool (*)(IPluginHost* host);
inline constexpr const char* kInitializeExport = "vesk_plugin2_initialize";

/// Appends the plugin types that the library offers, each as the number of a `ServiceId`.
using GetTypesFunc = void (*)(std::list<int>& types);
inline constexpr const char* kGetTypesExport = "vesk_plugin_get_types";

/// Makes a new service, which the host deletes. The service owns `context` from the call on.
template <typename Service>
using ServiceFactoryFunc = Service* (*)(IHostContext* context);

}  // namespace vesk::plugin2::iface
