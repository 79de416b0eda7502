#include "comp/veskqov2/services/TolvarDataProcessingService.h"

#include <utility>

#include "comp/veskqov2/logging/Log.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {

TolvarDataProcessingService::TolvarDataProcessingService(PropertyList properties,
                                                         std::unique_ptr<iface::IHostContext> context)
    : BasePluginService(std::move(context)), info_(std::move(properties)) {
    logDebug("TolvarDataProcessingService instanziiert");
}

int TolvarDataProcessingService::write(iface::IDataProcessingRequest* /*request*/) {
    return util::VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT;
}

int TolvarDataProcessingService::convert(iface::IDataProcessingRequest* /*request*/) {
    return util::VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT;
}

}  // namespace vesk::qov2
