// A plugin whose only service cannot be made.

#include <memory>
#include <stdexcept>

#include "host/api/Plugin.h"
#include "host/api/Visibility.h"

using namespace vesk::plugin2::iface;

extern "C" {

VESK_API bool vesk_plugin2_initialize(IPluginHost* host) {
    // The second argument is the name of the factory exported below, so the two must change
    // together.
    host->registerService(ServiceId::DataProcessing, "create_service", "Throwing", {});
    return true;
}

VESK_API void vesk_plugin_get_types(std::list<int>& /*types*/) {}

VESK_API ITolvarDataProcessingService* create_service(IHostContext* context) {
    // Takes ownership before the throw, so that unwinding deletes the context although no service
    // comes to hold it.
    const std::unique_ptr<IHostContext> owned(context);
    throw std::logic_error("kaputt");
}
}
