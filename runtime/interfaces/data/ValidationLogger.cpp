/*
 * Composes the rule trace and the timings and hands them to the wrapped logger. The public methods
 * here test the trace switch before building any text, even where the line itself goes out at info
 * level. Both timing methods end in `traceDuration`, which does not test the switch and relies on
 * them for that.
 */
#include "runtime/interfaces/data/ValidationLogger.h"

#include <utility>

namespace tolvarrules_54_0 {

void ValidationLogger::ruleNotEvaluated(std::string_view rulePath, std::string_view reason) {
    if (isTraceEnabled()) {
        info("Regel <" + std::string(rulePath) + "> wird nicht ausgewertet. " + std::string(reason));
    }
}

void ValidationLogger::ruleFires(std::string_view rulePath, const IIdentifier& feld, const IDaten& daten) {
    if (isTraceEnabled()) {
        info("Regel '" + std::string(rulePath) + "' feuert fuer '" + daten.getPfad(&feld) + "'");
    }
}

void ValidationLogger::ruleChecked(std::string_view rulePath) {
    if (isTraceEnabled()) {
        trace("Regel '" + std::string(rulePath) + "' wird geprueft.");
    }
}

void ValidationLogger::logDuration(std::string_view text, TimePoint start) {
    if (isTraceEnabled()) {
        traceDuration(std::string(text), start);
    }
}

void ValidationLogger::logRuleDuration(std::string_view rulePath, std::int32_t instance, TimePoint start) {
    if (!isTraceEnabled()) {
        return;
    }
    std::string text(rulePath);
    // Instance 3 of rule "R" is traced as "R(3): 250 microsec", instance 1 as "R: 250 microsec".
    if (instance != 1) {
        text.append("(").append(std::to_string(instance)).append(")");
    }
    traceDuration(std::move(text), start);
}

void ValidationLogger::traceDuration(std::string text, TimePoint start) {
    // The cast truncates, so 1999 ns gives 1.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    trace(text.append(": ").append(std::to_string(elapsed.count())).append(" microsec"));
}

}  // namespace tolvarrules_54_0
