#include "comp/veskqov2/reading/PayloadReading.h"

#include <stdexcept>

#include "comp/veskqov2/data/QOVEErklDaten.h"
#include "comp/veskqov2/logging/QovLoggerAdapter.h"
#include "comp/veskqov2/logging/ScopeTracer.h"
#include "comp/veskqov2/reading/QovSteuerungsInformation.h"
#include "runtime/interfaces/TolvarRulesException.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

void keepPrivateKennnummern(const QOVDaten& kennnummern, QOVDaten& block) {
    auto* taxReturn = dynamic_cast<QOVEErklDaten*>(&block);
    if (taxReturn == nullptr) {
        logError("Nutzdaten liegen nicht im erwartetem Typ vor.");
        return;
    }
    for (const auto& [feld, kennnummer] : kennnummern.getWerte()) {
        taxReturn->insertPrivateKennnummer(feld, kennnummer);
    }
}

int reportFormalFaults(const rt::XMLFehlerListe& fehler) {
    if (fehler.empty()) {
        return util::VESK_OK;
    }
    logError("Das Einlesen durch den QOV-Reader hat ", fehler.size(), " Fehler geliefert: ");
    for (const auto& [code, text] : fehler) {
        logError("Einlesefehler: Code ", code, "; Text \"", text, '"');
    }
    return util::VESK_IO_PARSE_FEHLER;
}

}  // namespace

int readXml(iface::IHostContext* hostContext, std::string_view payload, std::size_t blockNumber,
            const rt::IXMLReader& reader, QOVDaten& block, BlockKind kind) {
    const ScopeTracer tracer(LogLevel::Debug, "vesk::qov2::readXml");
    logDebug("nutzdatenIdx=", blockNumber);

    QovSteuerungsInformation steuerung;
    QOVDaten kennnummern;
    QOVMunoDaten munoDaten;
    const rt::QXMLEinleseZiel ziel{
        .steuerungsInformation = steuerung, .daten = block, .aliasDaten = &kennnummern, .munoDaten = &munoDaten};
    rt::XMLFehlerListe fehler;
    QovLoggerAdapter logger(hostContext);
    try {
        logDebug("Beginne einlesen XML...");
        reader.read(payload, ziel, logger, fehler);
        if (kind == BlockKind::TaxReturn) {
            block.setMunoDaten(munoDaten);
            keepPrivateKennnummern(kennnummern, block);
        }
        block.setAnhaengeVersion(steuerung.getAnhaengeVersion());
        logDebug("Ende einlesen XML.");
    } catch (const rt::XMLException& exception) {
        logError("XMLException aufgetreten, Nachricht: ", exception.what());
        return util::VESK_IO_PARSE_FEHLER;
    } catch (const std::runtime_error& exception) {
        logError("Laufzeitfehler aufgetreten, Nachricht: ", exception.what());
        return util::VESK_GLOBAL_UNKNOWN;
    }
    block.setNutzdatenVersion(steuerung.getVersion());
    block.setNutzdatenArt(steuerung.getArt());
    return reportFormalFaults(fehler);
}

}  // namespace vesk::qov2
