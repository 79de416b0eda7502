#pragma once

#include <map>
#include <memory>
#include <string>

#include "comp/veskqov2/services/BasePluginService.h"
#include "host/api/PropertyList.h"

namespace vesk::qov2 {

/// Answers the host's questions about the processing properties. It has a copy of its own: what the host adds reaches
/// neither another service nor the steps.
class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
public:
    /// Starts as if `setProperty` had been called for each of `properties` in turn.
    ProcessingInfoService(std::unique_ptr<iface::IHostContext> context, const iface::PropertyList& properties);

    bool getProperty(const std::string& key, std::string& value) const override;
    void setProperty(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> properties_;
};

}  // namespace vesk::qov2
