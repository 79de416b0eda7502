/*
 * Carries out the three operations on a request by handing each to shared code with the parts
 * specific to this kind of return. Reading supplies an XML reader, processing builds a fresh set
 * of steps, and printing first settles the template and then supplies a factory for the print
 * classes. The validator and the fallback template are fixed at construction; the context and the
 * properties live in the base class.
 */
#include "ustva/UStVADataProcessingService.h"

#include <string>
#include <utility>

#include "comp/veskqov2/print/PrintUtils.h"
#include "comp/veskqov2/print/attendants/BasicIteratorAttendant.h"
#include "comp/veskqov2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/veskqov2/print/expressions/Bedingung_istVorschau.h"
#include "comp/veskqov2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "comp/veskqov2/reading/EnvelopeReading.h"
#include "host/api/print/ObjectFactory.h"
#include "runtime/qxml/QXMLReader.h"
#include "ustva/UStVAProcessingSteps.h"
#include "ustva/UStVAVorbereitung.h"
#include "util/ResultCode.h"

namespace vesk::ustva {
namespace {

template <class T>
void registerClass(print2::ObjectFactory& factory, const std::string& name) {
    // The name is text of its own, which renaming the C++ class does not change.
    factory.registerClass(name, std::make_unique<print2::ObjectAllocator<T>>());
}

// Makes a new factory for each print call, so calls share no allocators. A class that is not
// registered here is unknown to the factory under its name.
print2::ObjectFactory makePrintFactory() {
    print2::ObjectFactory factory;
    registerClass<UStVAVorbereitung>(factory, "UStVAVorbereitung");
    registerClass<print2::BasicIteratorAttendant>(factory, "BasicIteratorAttendant");
    registerClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
    registerClass<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
    registerClass<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
    return factory;
}

}  // namespace

// Copies the small file descriptor but not the bytes it refers to, and keeps just a reference to
// the validator.
UStVADataProcessingService::UStVADataProcessingService(const rt::ITRValidator& validator,
                                                       const util::EmbeddedFile& druckvorlage,
                                                       qov2::PropertyList properties,
                                                       std::unique_ptr<iface::IHostContext> context)
    : TolvarDataProcessingService(std::move(properties), std::move(context)),
      validator_(validator),
      druckvorlage_(druckvorlage) {}

int UStVADataProcessingService::read(iface::IDataProcessingRequest& request) {
    // Passed on by pointer, so it has to live until readNutzdaten returns.
    const rt::QXMLReader reader(/*rootGroupLevelAsRoot=*/true);
    return qov2::readNutzdaten(getContext(), request, &reader, qov2::BlockKind::Plain);
}

int UStVADataProcessingService::process(iface::IDataProcessingRequest& request, const iface::IDefdatenHost* defdaten,
                                        iface::IResultCollector& results) {
    // Building the steps can already throw, before any check has run; such an exception leaves
    // this method as it is.
    UStVAProcessingSteps steps(validator_, request.getProcessingParameters().getVerarbeitung().getName(),
                               getDataProcessingInfo());
    return steps.run(request, {.hostContext = getContext(), .defdaten = defdaten}, results);
}

int UStVADataProcessingService::print(iface::IDataProcessingRequest& request, const iface::IDefdatenHost* defdaten,
                                      iface::IPrintService& printService) {
    // Receives the template that was chosen; the member of nearly the same name goes in as the
    // fallback. On failure the method ends before a factory or a PDF is begun.
    std::string druckvorlage;
    if (!qov2::PrintUtils::getPageDescription(getContext(), druckvorlage_, druckvorlage)) {
        return util::VESK_GLOBAL_UNKNOWN;
    }
    print2::ObjectFactory factory = makePrintFactory();
    return qov2::PrintUtils::createPdf({.request = request,
                                        .printService = printService,
                                        .factory = factory,
                                        .defdaten = defdaten,
                                        .properties = getDataProcessingInfo().getProperties(),
                                        .druckvorlage = druckvorlage,
                                        .validator = validator_});
}

}  // namespace vesk::ustva
