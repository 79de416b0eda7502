/*
 * Runs one validation: it fills the value store, makes the formal check and then decides from the
 * check mode and the number of errors whether the rules run too.
 */
#include "runtime/validation/ValidationCommand.h"

#include "runtime/validation/MainValidatorController.h"

namespace tolvarrules_54_0 {

void ValidationCommand::execute(const IDaten& daten, const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis) {
    ValidationLogger& logger = getLogger();
    const auto start = logger.startTimer();
    // Conditions and data must be in the store before the checks start.
    getWerteSpeicher().setApplikationsbedingungen(bedingungen);
    getWerteSpeicher().setDaten(daten);

    checkFormal(ergebnis);
    // Asked only after the formal check, because the decision reads the errors that it reported.
    if (const char* reason = findReasonToStop(ergebnis); reason == nullptr) {
        checkRules(ergebnis);
    } else if (logger.isInfoEnabled()) {
        logger.info(reason);
    }
    logger.logDuration("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

const char* ValidationCommand::findReasonToStop(const IErgebnis& ergebnis) const {
    const Pruefmodus modus = getParameter().pruefmodus;
    if (modus == Pruefmodus::FormalOnly) {
        return "Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
    }
    // The tolerated number itself still passes: with 2 tolerated, 2 errors let the rules run and 3
    // stop them.
    if (modus == Pruefmodus::RulesIfFormallyValid && ergebnis.getAnzahlFehler() > getTolerierteFehler()) {
        return "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung";
    }
    return nullptr;
}

void ValidationCommand::checkRules(IErgebnis& ergebnis) {
    MainValidatorController controller(ergebnis, *this);
    getLogger().info("Starte alleRegeln");
    // Preparation and check share one controller, in this order.
    regelwerk_.prepare(controller);
    regelwerk_.check(controller, getParameter());
}

}  // namespace tolvarrules_54_0
