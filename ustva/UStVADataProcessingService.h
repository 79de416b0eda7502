#pragma once

#include <memory>

#include "comp/veskqov2/services/TolvarDataProcessingService.h"
#include "runtime/validation/ITRValidator.h"
#include "util/EmbeddedFile.h"

namespace vesk::ustva {

/// Reads, checks and prints envelopes of VAT advance returns. It catches no exception itself.
class UStVADataProcessingService final : public qov2::TolvarDataProcessingService {
public:
    /// `validator` and the data of `druckvorlage` must outlive the service.
    UStVADataProcessingService(const rt::ITRValidator& validator, const util::EmbeddedFile& druckvorlage,
                               qov2::PropertyList properties, std::unique_ptr<iface::IHostContext> context);

    int read(iface::IDataProcessingRequest& request) override;
    int process(iface::IDataProcessingRequest& request, const iface::IDefdatenHost* defdaten,
                iface::IResultCollector& results) override;
    /// Prints by the template of the host's settings, or else by the service's own. Answers as
    /// `PrintUtils::createPdf` does, and VESK_GLOBAL_UNKNOWN when there is no template to be had.
    int print(iface::IDataProcessingRequest& request, const iface::IDefdatenHost* defdaten,
              iface::IPrintService& printService) override;

private:
    const rt::ITRValidator& validator_;
    util::EmbeddedFile druckvorlage_;
};

}  // namespace vesk::ustva
