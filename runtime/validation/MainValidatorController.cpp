/*
 * Turns what happens in a rule into findings for the caller's result object and the log. The path,
 * kind and usb choice set when a rule begins are shared state that the later reports read, so a
 * rule has to be begun first. Hits and exceptions of a rule meet in `insertResult`, whereas formal
 * errors go through the check command and also mark the occurrence in the value store. Conditions
 * supplied by the caller are evaluated here too, and their failures leave as `ValidatorException`.
 */
#include "runtime/validation/MainValidatorController.h"

#include "runtime/format/FormalError.h"
#include "runtime/store/iteration/FieldReference.h"
#include "runtime/validation/CheckCommand.h"
#include "runtime/validation/MessageResolver.h"
#include "runtime/validation/ValidatorException.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

/// How a finding of one kind is announced and added.
struct Insertion {
    const char* logLine;
    // The pointer type comes from `addFehler`, so the three add methods must keep the same
    // signature.
    decltype(&IErgebnis::addFehler) add;
};

Insertion insertionOf(ResultKind kind) {
    switch (kind) {
    case ResultKind::Error:
        return {"Fuege Fehler ein", &IErgebnis::addFehler};
    case ResultKind::Hint:
        return {"Fuege Hinweis ein", &IErgebnis::addHinweis};
    // Also takes any kind that is neither error nor hint, so a new kind would be added as an info
    // until it gets a case.
    default:
        return {"Fuege Info ein", &IErgebnis::addInfo};
    }
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis& ergebnis, CheckCommand& command)
    : RuntimeController(ergebnis, command.getWerteSpeicher(), command.getLogger(), command.getParameter(),
                        command.getMetaDaten()),
      command_(command) {}

// Before the first rule begins, `regelPfad_` points to the empty `builtPfad_`, so the dereference
// is valid at any time.
void MainValidatorController::ruleNotEvaluated(std::string_view reason) {
    getLogger().ruleNotEvaluated(*regelPfad_, reason);
}

void MainValidatorController::ruleChecked(std::string_view text) const {
    getLogger().ruleChecked(text);
}

void MainValidatorController::reportError(std::string_view feldId, const IterationState& state,
                                          std::string_view errorId, std::string_view message) {
    // The resolver gets the same usb choice as `insertResult`, so that locations in the text and
    // the finding's field name the same usb.
    const MessageResolver resolver(getValueStore(), getParameter(), state, externeUsb_);
    insertResult(feldId, state, errorId, resolver.resolveMessage(message));
}

void MainValidatorController::reportEvaluationError(std::string_view feldId, const IterationState& state,
                                                    std::string_view errorId, const std::exception& exception) {
    // The exception may quote a field value, whose dollar signs are no placeholders.
    insertResult(feldId, state, errorId,
                 std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + exception.what());
}

void MainValidatorController::insertResult(std::string_view feldId, const IterationState& state,
                                           std::string_view errorId, const std::string& text) {
    const RtExternalIdentifier feld =
        toReportedIdentifier(getValueStore(), identifierFromState(std::string(feldId), state), externeUsb_);
    const Insertion insertion = insertionOf(ergebnisArt_);
    if (getLogger().isDebugEnabled()) {
        getLogger().debug(insertion.logLine);
    }
    (getErgebnis().*insertion.add)(*regelPfad_, std::string(errorId), feld, text);
    // Logged after the add, so an exception from the result object leaves no entry for a finding
    // that was not taken.
    getLogger().ruleFires(*regelPfad_, feld, *getValueStore().getDaten());
}

// Ignores `externeUsb_` and the rule's path: the field is named as `toExternalIdentifier` yields
// it.
void MainValidatorController::reportFormalError(std::string_view feldId, const IterationState& state,
                                                std::string_view errorId, FormalErrorId textId) {
    RtValueStore& store = getValueStore();
    const RtInternalIdentifier identifier = identifierFromState(std::string(feldId), state);
    const RtExternalIdentifier feld = store.toExternalIdentifier(identifier);
    const std::string& wert = store.getOriginalWert(identifier);

    // A missing mandatory field has a message of its own in the meta data; the other ids share a
    // standard text.
    std::string text =
        textId == FormalErrorId::MandatoryField ? getMeta().getPflichtfeldMeldung(feldId) : getFormalErrorText(textId);
    // This placeholder contains "<fieldName>", so it has to be filled before a step that replaces
    // the shorter one.
    text = RtString::replaceAll(text, "$<fieldName>.Value$", wert);
    text = replaceFieldPlaceholders(text, *store.getDaten(), feld, wert);
    command_.reportFormalError(getErgebnis(), feld, errorId, text);
    // Comes last, so an occurrence is marked only after its error was reported.
    store.addInternalIdentifier(identifier);
}

ValidType MainValidatorController::evaluateApplikationsbedingung(const std::string& name,
                                                                 const RtInternalIdentifier& identifier) const {
    const RtValueStore& store = getValueStore();
    const RtExternalIdentifier feld = store.toExternalIdentifier(identifier);
    const IApplikationsBed* bedingung = store.findApplikationsbedingung(name);
    if (bedingung == nullptr) {
        throwValidatorException("Applikationsbedingung '" + name + "' für Regel '" + *regelPfad_ + "' fehlt");
    }

    // Both sets are local: whatever the condition does to them has no effect on the store or on
    // the next evaluation.
    IdentifierSet workingSet;
    IdentifierSet faulty;
    store.collectExternalIdentifiers(faulty);
    try {
        return bedingung->evaluate(*store.getDaten(), feld, workingSet, faulty, getLogger().getWrappedLogger())
                   ? ValidType::Satisfied
                   : ValidType::NotSatisfied;
    } catch (const std::exception& exception) {
        // Does not return, which is why nothing follows the handlers.
        throwConditionFailure(name, std::string("wirft Exception: '") + exception.what() + "'.");
    } catch (...) {
        throwConditionFailure(name, "wirft unbekannte Exception");
    }
}

// `failure` is the end of the sentence, as in "Applikationsbedingung 'X' in Regel 'Y' wirft
// unbekannte Exception". A condition that was not found does not come through here and gets no log
// entry of its own.
void MainValidatorController::throwConditionFailure(const std::string& name, const std::string& failure) const {
    const std::string message = "Applikationsbedingung '" + name + "' in Regel '" + *regelPfad_ + "' " + failure;
    if (getLogger().isErrorEnabled()) {
        getLogger().error(message);
    }
    throwValidatorException(message);
}

void MainValidatorController::throwValidatorException(const std::string& message) const {
    throw ValidatorException(message, getMeta().getAnwendung(), getMeta().getAppVersion(), getMeta().getDatenart());
}

}  // namespace tolvarrules_54_0
