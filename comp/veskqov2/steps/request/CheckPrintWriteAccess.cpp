#include "comp/veskqov2/steps/request/CheckPrintWriteAccess.h"

#include <memory>
#include <string>

#include "comp/veskqov2/data/RequestBlocks.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintUtils.h"
#include "comp/veskqov2/steps/StepResults.h"
#include "host/api/Factories.h"
#include "util/ResultCode.h"
#include "util/platform/Files.h"

namespace vesk::qov2 {
namespace {

int checkFile(iface::IFileSystemObject& file, const std::string& name) {
    if (name.empty()) {
        logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    file.setPath(name);
    if (file.access(iface::AccessMode::Exists)) {
        // The permissions do not show that a viewer still holds the last print open.
        if (!file.access(iface::AccessMode::Writable) ||
            !util::platform::canOpenExclusively(util::platform::toNativePath(name))) {
            logError("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", util::platform::toNativePath(name));
            return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
        }
        return util::VESK_OK;
    }
    if (!file.create()) {
        logError("PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", util::platform::toNativePath(name));
        return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
    }
    file.remove();
    return util::VESK_OK;
}

int checkFiles(iface::IHostContext* hostContext, const iface::IProcessingParameters& parameters,
               const QOVNutzdatenListe& blocks) {
    const iface::FileSystemFactory factory = iface::getFileSystemFactory();
    if (factory == nullptr) {
        logError("Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    const std::unique_ptr<iface::IFileSystemObject> file = factory(hostContext);
    if (file == nullptr) {
        logError("Dateisystemobjekt kann nicht instanziiert werden");
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    const std::string pattern = parameters.getOutputFileName();
    if (!PrintUtils::checkPattern(pattern)) {
        return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
    }
    const bool severalBlocks = blocks.size() > 1;
    return runUntilStopped(0, blocks.size(), [&](std::size_t position) -> int {
        const std::string& ticket = blocks.at(position).getNutzdatenTicket();
        if (severalBlocks && !PrintUtils::checkTicketInsertion(pattern, ticket)) {
            return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
        }
        return checkFile(*file, PrintUtils::getOutputName(pattern, ticket, /*otherOutput=*/false, severalBlocks));
    });
}

}  // namespace

int CheckPrintWriteAccess::run(iface::IDataProcessingRequest& request, const StepContext& context,
                               iface::IResultCollector& /*results*/) {
    const iface::IProcessingParameters& parameters = request.getProcessingParameters();
    if (!parameters.shouldPrint() || parameters.getOtherOutput() != nullptr) {
        return util::VESK_OK;
    }
    const QOVNutzdatenListe* blocks = expectBlocks(request);
    if (blocks == nullptr) {
        return util::VESK_GLOBAL_ILLEGAL_STATE;
    }
    return checkFiles(context.hostContext, parameters, *blocks);
}

}  // namespace vesk::qov2
