#include "ustva/UStVADataProcessingService.h"

#include <utility>

#include "comp/veskqov2/reading/EnvelopeReading.h"
#include "runtime/qxml/QXMLReader.h"
#include "ustva/UStVAProcessingSteps.h"
#include "util/ResultCode.h"

namespace vesk::ustva {

UStVADataProcessingService::UStVADataProcessingService(const rt::ITRValidator& validator, qov2::PropertyList properties,
                                                       std::unique_ptr<iface::IHostContext> context)
    : TolvarDataProcessingService(std::move(properties), std::move(context)), validator_(validator) {}

int UStVADataProcessingService::read(iface::IDataProcessingRequest& request) {
    const rt::QXMLReader reader(/*rootGroupLevelAsRoot=*/true);
    return qov2::readNutzdaten(getContext(), request, &reader, qov2::BlockKind::Plain);
}

int UStVADataProcessingService::process(iface::IDataProcessingRequest& request, const iface::IDefdatenHost* defdaten,
                                        iface::IResultCollector& results) {
    UStVAProcessingSteps steps(validator_, request.getProcessingParameters().getVerarbeitung().getName(),
                               getDataProcessingInfo());
    return steps.run(request, {.hostContext = getContext(), .defdaten = defdaten}, results);
}

int UStVADataProcessingService::print(iface::IDataProcessingRequest& /*request*/,
                                      const iface::IDefdatenHost* /*defdaten*/,
                                      iface::IPrintService& /*printService*/) {
    return util::VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT;
}

}  // namespace vesk::ustva
