#pragma once

#include <memory>

#include "comp/veskqov2/data/DataProcessingInfo.h"
#include "comp/veskqov2/services/BasePluginService.h"

namespace vesk::qov2 {

/// What the data-processing services of all data kinds share: the processing properties, and that they neither write
/// nor convert. A data kind adds `read`, `process` and `print`.
class TolvarDataProcessingService : public BasePluginService<iface::ITolvarDataProcessingService> {
public:
    TolvarDataProcessingService(PropertyList properties, std::unique_ptr<iface::IHostContext> context);

    /// Both answer VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT.
    int write(iface::IDataProcessingRequest* request) override;
    int convert(iface::IDataProcessingRequest* request) override;

    const DataProcessingInfo& getDataProcessingInfo() const { return info_; }

private:
    DataProcessingInfo info_;
};

}  // namespace vesk::qov2
