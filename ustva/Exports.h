#pragma once

#include <list>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/Plugin.h"

// The plugin's entry points; host/api/Plugin.h has their contract. A new one also needs its line in Exports.map.

#pragma GCC visibility push(default)
extern "C" {

bool vesk_plugin2_initialize(vesk::iface::IPluginHost* host);
void vesk_plugin_get_types(std::list<int>& types);

vesk::iface::ITolvarDataProcessingService* vesk_plugin_get_dataprocessing_service_ustva(
    vesk::iface::IHostContext* context);
vesk::iface::IProcessingInfoService* vesk_plugin_get_processinginformation_service_ustva(
    vesk::iface::IHostContext* context);
vesk::iface::ISchemaResolverService* vesk_plugin_get_schema_resolver_service_ustva(vesk::iface::IHostContext* context);
vesk::iface::ISelectListService* vesk_plugin_get_selectlistservice_ustva(vesk::iface::IHostContext* context);
}
#pragma GCC visibility pop
