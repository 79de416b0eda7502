/*
 * Connects the plugin to its host. Initialization reports the versions and registers four
 * services, each by the name of the exported function that creates it. Those factories take over
 * the host context, join it with the shared validator, schemas, template or properties of this
 * library, and return a raw pointer to a new service.
 */
#include "ustva/Exports.h"

#include <memory>
#include <optional>
#include <utility>

#include "comp/veskqov2/services/BaseResolverService.h"
#include "comp/veskqov2/services/PluginInfo.h"
#include "comp/veskqov2/services/ProcessingInfoService.h"
#include "comp/veskqov2/services/SelectListService.h"
#include "ustva/ProcessingProperties.h"
#include "ustva/Resources.h"
#include "ustva/UStVADataProcessingService.h"
#include "ustva/Validator.h"
#include "util/Version.h"

namespace iface = vesk::iface;
namespace qov2 = vesk::qov2;
namespace ustva = vesk::ustva;
namespace util = vesk::util;

namespace {

constexpr const char* kPluginName = "UStVA_2024";
constexpr const char* kDruckvorlageVersion = "3.0";
constexpr const char* kMainSchemaName = "tolvar11_UStVA_2024_extern.xsd";
constexpr const char* kSchemaDescription = "UStVA (3.0-43.2-1)";

/// A factory takes its context into this before anything else, so that no exception can leak it.
using OwnedContext = std::unique_ptr<iface::IHostContext>;

}  // namespace

bool vesk_plugin2_initialize(iface::IPluginHost* host) {
    using iface::ServiceId;

    host->setVersionInfo(util::getProductVersion().toString(), util::getFileVersion().toString(),
                         util::getExtraVersionString());

    iface::PluginInfo info = qov2::makePluginInfo(ustva::getValidator());
    // The name is plain text that the compiler does not tie to the factory below, so renaming one
    // means renaming the other.
    host->registerService(ServiceId::SelectList, "vesk_plugin_get_selectlistservice_ustva", kPluginName, info);
    host->registerService(ServiceId::ProcessingInfo, "vesk_plugin_get_processinginformation_service_ustva", kPluginName,
                          info);
    host->registerService(ServiceId::SchemaResolver, "vesk_plugin_get_schema_resolver_service_ustva", kPluginName,
                          info);

    // Changed after the first three registrations, so that just the data processing service is
    // registered with an emptied package name and the template's details.
    info["QOV Paketbezeichnung"].clear();
    info["Druckvorlage-Information"] =
        qov2::makeDruckvorlageInformation(ustva::getDruckvorlagen().front().name, kDruckvorlageVersion);
    host->registerService(ServiceId::DataProcessing, "vesk_plugin_get_dataprocessing_service_ustva", kPluginName, info);
    return true;
}

// Appends to the list and leaves earlier entries alone; of the four registered services it names
// one.
void vesk_plugin_get_types(std::list<int>& types) {
    types.push_back(static_cast<int>(iface::ServiceId::DataProcessing));
}

iface::ITolvarDataProcessingService* vesk_plugin_get_dataprocessing_service_ustva(iface::IHostContext* context) {
    OwnedContext owned(context);
    // The properties are copied into the service, whereas the validator is kept by reference.
    // Nothing here retains the new object, so it passes to the caller.
    return new ustva::UStVADataProcessingService(ustva::getValidator(), ustva::getDruckvorlagen().front(),
                                                 ustva::getProcessingProperties(), std::move(owned));
}

iface::IProcessingInfoService* vesk_plugin_get_processinginformation_service_ustva(iface::IHostContext* context) {
    OwnedContext owned(context);
    return new qov2::ProcessingInfoService(std::move(owned), ustva::getProcessingProperties());
}

iface::ISchemaResolverService* vesk_plugin_get_schema_resolver_service_ustva(iface::IHostContext* context) {
    OwnedContext owned(context);
    // Held by a smart pointer because adding the schemas may still throw; release() gives the
    // service away once it is complete.
    auto service = std::make_unique<qov2::BaseResolverService>(std::move(owned), kMainSchemaName, std::nullopt,
                                                               kSchemaDescription);
    service->addSchemas(ustva::getSchemas());
    return service.release();
}

iface::ISelectListService* vesk_plugin_get_selectlistservice_ustva(iface::IHostContext* context) {
    OwnedContext owned(context);
    // If getValidator() throws, the context is freed whichever argument is evaluated first.
    return new qov2::SelectListService(ustva::getValidator(), std::move(owned));
}
