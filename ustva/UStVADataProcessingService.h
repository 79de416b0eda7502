#pragma once

#include <memory>

#include "comp/veskqov2/services/TolvarDataProcessingService.h"
#include "runtime/validation/ITRValidator.h"

namespace vesk::ustva {

/// Reads and checks envelopes of VAT advance returns. It catches no exception.
class UStVADataProcessingService final : public qov2::TolvarDataProcessingService {
public:
    /// `validator` must outlive the service.
    UStVADataProcessingService(const rt::ITRValidator& validator, qov2::PropertyList properties,
                               std::unique_ptr<iface::IHostContext> context);

    int read(iface::IDataProcessingRequest& request) override;
    int process(iface::IDataProcessingRequest& request, const iface::IDefdatenHost* defdaten,
                iface::IResultCollector& results) override;
    /// Answers VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT.
    int print(iface::IDataProcessingRequest& request, const iface::IDefdatenHost* defdaten,
              iface::IPrintService& printService) override;

private:
    const rt::ITRValidator& validator_;
};

}  // namespace vesk::ustva
