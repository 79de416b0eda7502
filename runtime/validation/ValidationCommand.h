#pragma once

#include "runtime/store/IApplikationsBed.h"
#include "runtime/validation/CheckCommand.h"
#include "runtime/validation/IValidatorIntern.h"

namespace tolvarrules_54_0 {

/// One check run: the formal check and then, as the check mode says, the rules. Executed once, on one thread.
class ValidationCommand final : public CheckCommand {
public:
    /// `regelwerk`, `metaDaten` and `logger` must outlive the command.
    ValidationCommand(const IValidatorIntern& regelwerk, const ValidierungsParameter& parameter,
                      const IMetaDataValidierung& metaDaten, ILogger& logger)
        : CheckCommand(parameter, metaDaten, logger), regelwerk_(regelwerk) {}

    /// Findings go to `ergebnis`. Exceptions pass through; what was reported before them stays.
    void execute(const IDaten& daten, const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis);

private:
    /// The log line that says why no rule runs; null when the rules do run.
    const char* findReasonToStop(const IErgebnis& ergebnis) const;
    void checkRules(IErgebnis& ergebnis);

    const IValidatorIntern& regelwerk_;
};

}  // namespace tolvarrules_54_0
