#include "comp/veskqov2/steps/validation/QovValidator.h"

#include <exception>
#include <optional>
#include <utility>

#include "comp/veskqov2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/veskqov2/adapters/HostSettings.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/logging/QovLoggerAdapter.h"
#include "comp/veskqov2/steps/CountFelder.h"
#include "comp/veskqov2/steps/ExpectDefdaten.h"
#include "comp/veskqov2/steps/validation/CheckFreigabedatumPruefen.h"
#include "comp/veskqov2/steps/validation/QOVDatenWrapper.h"
#include "comp/veskqov2/steps/validation/TestDatum.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/validation/ValidatorException.h"
#include "runtime/values/date/GermanTime.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

rt::Regelart selectRegelart(const iface::IProcessingParameters& parameters) {
    if (!parameters.shouldCheckHints()) {
        return rt::Regelart::Errors;
    }
    return parameters.shouldValidate() ? rt::Regelart::All : rt::Regelart::Hints;
}

/// Empty when none is set.
std::string getTestDatum(const StepContext& context) {
    const iface::IEinstellungen* settings = findEinstellungen(context.hostContext);
    std::string value;
    if (settings != nullptr && settings->getString(iface::kSettingTestDatum, value) != 0) {
        logInfo("Die Einstellung 'test.datum' ist unbekannt.");
        return {};
    }
    return value;
}

/// Replaces `stichtag` by the host's test date, if there is one, and answers a result code.
int applyTestDatum(const iface::IProcessingParameters& parameters, const StepContext& context, rt::DateTime& stichtag) {
    const std::string value = getTestDatum(context);
    if (value.empty()) {
        return util::VESK_OK;
    }
    if (!parameters.isTestfall()) {
        logError("Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return util::VESK_GLOBAL_ECHTFALL_NICHT_ERLAUBT;
    }
    try {
        stichtag = parseTestDatum(value);
        return util::VESK_OK;
    } catch (const std::exception& exception) {
        logError("Fehler beim Auswerten des Test-Datums '", value, "': ", exception.what());
        return util::VESK_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG;
    }
}

void reportLeererKontext(const QOVDaten& block, const rt::IIdentifier& kontext, iface::IResultCollector& results) {
    const std::string path = block.getPfad(&kontext);
    const std::string message = "Der Kontext '" + path + "' ist leer.";
    results.addCompleteError({.nutzdatenTicket = block.getNutzdatenTicket(),
                              .feldPfad = path,
                              .firstIndex = std::to_string(kontext.getIndices().front()),
                              .regelName = rt::ErrorKey::kFormalePruefung,
                              .id = "kontextLeer",
                              .message = message});
    logInfo(message);
}

/// The reader stores a group element without children like a field, so each value under a container's path is an
/// empty context. Answers how many were reported, or nothing, with the reason logged, when the search broke off.
std::optional<int> reportLeereKontexte(const QOVDaten& block, const rt::IMetaDatenartVZApp& meta,
                                       NameVerdicts<bool>& kontexte, iface::IResultCollector& results) {
    const auto isContainer = [&meta](const std::string& name) { return rt::findMetaContainer(meta, name) != nullptr; };
    return countFelder(block, [&](const rt::IIdentifier& feld) {
        const bool isKontext = kontexte.get(feld.getName(), isContainer);
        if (isKontext) {
            reportLeererKontext(block, feld, results);
        }
        return isKontext;
    });
}

std::unique_ptr<const QOVDaten> wrap(const QOVDaten& block, const rt::IMetaDatenartVZApp& meta) {
    if (const auto* erklaerung = dynamic_cast<const QOVErklDaten*>(&block)) {
        return std::make_unique<QOVErklDatenWrapper>(*erklaerung, meta);
    }
    return std::make_unique<QOVDatenWrapper>(block, meta);
}

int summarize(int anzahlFehler, int anzahlHinweise) {
    if (anzahlFehler > 0) {
        logInfo("Es wurden ", anzahlFehler, " Plausibilisierungsfehler gefunden");
        return util::VESK_GLOBAL_PRUEF_FEHLER;
    }
    if (anzahlHinweise > 0) {
        logInfo("Es wurden ", anzahlHinweise, " Hinweise gefunden");
        return util::VESK_GLOBAL_HINWEISE;
    }
    logDebug("Beende Validierung: Keine Fehler gefunden");
    return util::VESK_OK;
}

}  // namespace

QovValidator::QovValidator(const rt::ITRValidator& validator, bool leereKontextePruefen)
    : validator_(validator), leereKontextePruefen_(leereKontextePruefen) {
    logDebug("Pruefung auf leere Kontexte explizit ", leereKontextePruefen ? "aktiviert" : "deaktiviert");
    addApplikationsbedingung(std::string(CheckFreigabedatumPruefen::kName),
                             std::make_unique<CheckFreigabedatumPruefen>());
}

void QovValidator::addApplikationsbedingung(const std::string& name,
                                            std::unique_ptr<QovApplikationsbedingung> bedingung) {
    bedingungen_.add(name, std::move(bedingung));
}

int QovValidator::run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
                      iface::IResultCollector& results) {
    // Without these data the runtime would pass any check digit.
    if (!expectDefdaten(context.defdaten)) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    QovLoggerAdapter logger(context.hostContext);
    const DefdatenSteuernummerImpl defdaten(*context.defdaten);
    rt::ValidierungsParameter parameter{.steuernummerDefinition = &defdaten,
                                        .pruefmodus = rt::Pruefmodus::Full,
                                        .regelart = selectRegelart(parameters),
                                        .stichtag = rt::currentGermanLocalTime()};
    if (const int code = applyTestDatum(parameters, context, parameter.stichtag); code != util::VESK_OK) {
        return code;
    }

    const rt::IMetaDatenartVZApp& meta = *validator_.getMetaDatenartVZApp();
    const std::optional<int> leereKontexte =
        leereKontextePruefen_ ? reportLeereKontexte(block, meta, kontexte_, results) : 0;
    if (!leereKontexte) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }

    const std::unique_ptr<const QOVDaten> wrapper = leereKontextePruefen_ ? wrap(block, meta) : nullptr;
    QovErgebnisAdapter ergebnis(parameters, wrapper != nullptr ? *wrapper : block, meta, results);
    bedingungen_.init(parameters, block, context, ergebnis);
    if (!checkAll(block, ergebnis, parameter, logger)) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    return summarize(ergebnis.getAnzahlFehler() + *leereKontexte, ergebnis.getAnzahlHinweise());
}

bool QovValidator::checkAll(const QOVDaten& block, QovErgebnisAdapter& ergebnis,
                            const rt::ValidierungsParameter& parameter, rt::ILogger& logger) const {
    try {
        validator_.checkAll(block, bedingungen_.getBedingungen(), ergebnis, parameter, logger);
        return true;
    } catch (const rt::ValidatorException& exception) {
        logError("Aufruf des Validators scheiterte: ", exception.what());
    } catch (const MissingDefdatenException& exception) {
        logError("Aufruf des Validators scheiterte: ", exception.what());
    }
    return false;
}

}  // namespace vesk::qov2
