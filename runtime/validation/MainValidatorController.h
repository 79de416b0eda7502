#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "runtime/interfaces/data/IErgebnis.h"
#include "runtime/messages/FormalErrorId.h"
#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/iteration/IterationState.h"
#include "runtime/validation/RuntimeController.h"

namespace tolvarrules_54_0 {

class CheckCommand;

/// The controller that the rules of one check run receive: besides answering their questions, it turns their hits
/// into findings. Used on the checking thread only.
///
/// A `feldId` is the unique name of a field; the finding names its occurrence at `state`.
class MainValidatorController final : public RuntimeController {
public:
    /// Works on the value store, logger, parameters and meta data of `command`. Both arguments must outlive it.
    MainValidatorController(IErgebnis& ergebnis, CheckCommand& command);
    // The current path may be a member.
    MainValidatorController(const MainValidatorController&) = delete;
    MainValidatorController& operator=(const MainValidatorController&) = delete;

    /// Makes a rule the current one: later findings carry its path and are of its kind. The path is copied, so a
    /// rule may build it on the fly. With `externeUsb`, findings name the delivered usb number rather than the one
    /// that the rule iterates over.
    void beginRule(std::string_view regelPfad, ResultKind ergebnisArt, bool externeUsb) {
        builtPfad_.assign(regelPfad);
        beginKeptRule(builtPfad_, ergebnisArt, externeUsb);
    }
    /// The same for a path that outlives the rule's run, as one that the rule holds does. It is not copied: a check
    /// starts every rule of the data kind, one after the other, and most of them find nothing to report.
    void beginKeptRule(const std::string& regelPfad, ResultKind ergebnisArt, bool externeUsb) {
        regelPfad_ = &regelPfad;
        ergebnisArt_ = ergebnisArt;
        externeUsb_ = externeUsb;
    }
    /// A temporary would be gone before the findings that name it.
    void beginKeptRule(std::string&& regelPfad, ResultKind ergebnisArt, bool externeUsb) = delete;

    void ruleNotEvaluated(std::string_view reason) override;
    void ruleChecked(std::string_view text) const;

    /// Reports a hit of the current rule. MessageResolver.h describes the placeholders of `message`; a faulty one
    /// throws `std::runtime_error`, and nothing is reported.
    void reportError(std::string_view feldId, const IterationState& state, std::string_view errorId,
                     std::string_view message);
    /// Reports that the current rule threw. The exception's text is quoted as it stands.
    void reportEvaluationError(std::string_view feldId, const IterationState& state, std::string_view errorId,
                               const std::exception& exception);
    /// Reports an error as the formal check does and marks the occurrence as unusable for the rules that follow.
    void reportFormalError(std::string_view feldId, const IterationState& state, std::string_view errorId,
                           FormalErrorId textId);

    /// Whether the caller's condition of that name holds for an occurrence; never `SatisfiedUncertain`.
    /// Throws `ValidatorException` when there is no such condition or when it throws.
    ValidType evaluateApplikationsbedingung(const std::string& name, const RtInternalIdentifier& identifier) const;

private:
    void insertResult(std::string_view feldId, const IterationState& state, std::string_view errorId,
                      const std::string& text);
    [[noreturn]] void throwConditionFailure(const std::string& name, const std::string& failure) const;
    [[noreturn]] void throwValidatorException(const std::string& message) const;

    CheckCommand& command_;
    /// The copy that `beginRule` makes.
    std::string builtPfad_;
    /// The current rule's path: `builtPfad_` or the caller's.
    const std::string* regelPfad_ = &builtPfad_;
    ResultKind ergebnisArt_ = ResultKind::Error;
    bool externeUsb_ = false;
};

}  // namespace tolvarrules_54_0
