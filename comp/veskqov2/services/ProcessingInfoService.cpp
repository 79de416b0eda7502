#include "comp/veskqov2/services/ProcessingInfoService.h"

#include <utility>

namespace vesk::qov2 {

ProcessingInfoService::ProcessingInfoService(std::unique_ptr<iface::IHostContext> context,
                                             const iface::PropertyList& properties)
    : BasePluginService(std::move(context)) {
    for (const auto& [key, value] : properties) {
        setProperty(key, value);
    }
}

bool ProcessingInfoService::getProperty(const std::string& key, std::string& value) const {
    const auto found = properties_.find(key);
    if (found == properties_.end()) {
        return false;
    }
    value = found->second;
    return true;
}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value) {
    properties_.try_emplace(key, value);
}

}  // namespace vesk::qov2
