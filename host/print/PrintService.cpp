#include "host/print/PrintService.h"

#include <system_error>

#include "host/api/IDataProcessingRequest.h"
#include "host/api/print/PrintException.h"
#include "host/print/Renderer.h"
#include "host/print/page/PdfWriter.h"
#include "util/ResultCode.h"
#include "util/platform/FileContent.h"
#include "util/platform/Files.h"

namespace vesk::host::print {

int PrintService::createPdf(iface::IDataProcessingRequest& request, iface::IPrintDaten& daten,
                            print2::ObjectFactory& factory, const iface::PropertyList& /*properties*/,
                            const std::string& druckvorlage, bool /*severalBlocks*/, void* /*reserved*/,
                            bool /*reservedFlag*/) {
    const iface::IProcessingParameters& parameters = request.getProcessingParameters();
    if (parameters.getOtherOutput() != nullptr) {
        // The output name is then a bare ticket, which must not be opened as a path.
        return fail(util::VESK_PRINT_AUSGABEZIEL_UNBEKANNT, "Dieser Host druckt nur in Dateien");
    }
    const auto mode = parameters.isVorschau() ? print2::PrintMode::Preview : print2::PrintMode::Live;
    int failure = util::VESK_PRINT_INITIALISIERUNG_FEHLERHAFT;
    try {
        Renderer renderer(parse(druckvorlage), factory, daten, mode);
        failure = util::VESK_PRINT_ABBRUCH_DRUCKVORBEREITUNG;
        const Document document = renderer.render();
        failure = util::VESK_PRINT_ABBRUCH_GENERIERUNG;
        return writeFile(daten.getOutputName(), writePdf(document));
    } catch (const print2::PrintException& error) {
        return fail(failure, error.what());
    }
}

const PrintTemplate& PrintService::parse(const std::string& druckvorlage) {
    if (!lastTemplate_ || druckvorlage != lastText_) {
        lastTemplate_ = std::make_unique<PrintTemplate>(druckvorlage);
        lastText_ = druckvorlage;
    }
    return *lastTemplate_;
}

int PrintService::writeFile(const std::string& outputName, const std::string& pdf) {
    const std::string path = util::platform::toNativePath(outputName);
    try {
        util::platform::replaceFile(path, pdf);
        return util::VESK_OK;
    } catch (const std::system_error& error) {
        return fail(util::VESK_IO_FEHLER,
                    "Die Datei \"" + path + "\" kann nicht geschrieben werden: " + error.code().message());
    }
}

int PrintService::fail(int code, const std::string& reason) {
    logger_.log(iface::LogLevel::Error, reason);
    return code;
}

}  // namespace vesk::host::print
