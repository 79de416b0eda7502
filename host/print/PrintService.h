#pragma once

#include <memory>
#include <string>

#include "host/Namespaces.h"
#include "host/api/IPluginLogger.h"
#include "host/api/IPrintService.h"
#include "host/print/PrintTemplate.h"

namespace vesk::host::print {

/// Prints blocks to PDF files. From one block to the next it keeps only the parsed template. One thread at a time;
/// `logger` must outlive it.
///
/// A failure leaves no file behind, and an existing one as it was. It is logged, and its code says how far the print
/// got:
///
/// - VESK_PRINT_AUSGABEZIEL_UNBEKANNT: the request wants other output than files.
/// - VESK_PRINT_INITIALISIERUNG_FEHLERHAFT: the template cannot be parsed.
/// - VESK_PRINT_ABBRUCH_DRUCKVORBEREITUNG: the template or a class of the plugin failed on this block.
/// - VESK_PRINT_ABBRUCH_GENERIERUNG: the pages cannot be laid out.
/// - VESK_IO_FEHLER: the file cannot be written.
///
/// What the plugin's classes throw besides a `print2::PrintException` goes back to the plugin.
class PrintService final : public iface::IPrintService {
public:
    explicit PrintService(iface::IPluginLogger& logger) : logger_(logger) {}

    int createPdf(iface::IDataProcessingRequest& request, iface::IPrintDaten& daten, print2::ObjectFactory& factory,
                  const iface::PropertyList& properties, const std::string& druckvorlage, bool severalBlocks,
                  void* reserved, bool reservedFlag) override;

private:
    const PrintTemplate& parse(const std::string& druckvorlage);
    int writeFile(const std::string& outputName, const std::string& pdf);
    int fail(int code, const std::string& reason);

    iface::IPluginLogger& logger_;
    std::string lastText_;
    std::unique_ptr<const PrintTemplate> lastTemplate_;
};

}  // namespace vesk::host::print
