#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/ILogger.h"

namespace tolvarrules_54_0 {

/// The logger of one check run: plain lines, the trace of the rule evaluation, and timings. While the trace switch
/// is off, the latter two compose no text and read no clock. Used on the checking thread only.
class ValidationLogger {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// `logger` must outlive this object.
    explicit ValidationLogger(ILogger& logger) : logger_(logger) {}

    ILogger& getWrappedLogger() const { return logger_; }

    void ruleNotEvaluated(std::string_view rulePath, std::string_view reason);
    /// `daten` supplies the location of `feld`.
    void ruleFires(std::string_view rulePath, const IIdentifier& feld, const IDaten& daten);
    void ruleChecked(std::string_view rulePath);

    void info(const std::string& text) { logger_.info(text); }
    void trace(const std::string& text) { logger_.trace(text); }
    void debug(const std::string& text) { logger_.debug(text); }
    void error(const std::string& text) { logger_.error(text); }
    void fatal(const std::string& text) { logger_.fatal(text); }
    void warn(const std::string& text) { logger_.warn(text); }

    bool isDebugEnabled() const { return logger_.isDebugEnabled(); }
    bool isTraceEnabled() const { return logger_.isTraceEnabled(); }
    bool isInfoEnabled() const { return logger_.isInfoEnabled(); }
    bool isWarnEnabled() const { return logger_.isWarnEnabled(); }
    bool isErrorEnabled() const { return logger_.isErrorEnabled(); }
    bool isFatalEnabled() const { return logger_.isFatalEnabled(); }

    /// Now, or the zero time point while the trace switch is off.
    TimePoint startTimer() const { return isTraceEnabled() ? std::chrono::steady_clock::now() : TimePoint{}; }
    /// Traces the whole microseconds since `start`.
    void logDuration(std::string_view text, TimePoint start);
    /// The same for one instance of a rule; any instance but the first shows its number.
    void logRuleDuration(std::string_view rulePath, std::int32_t instance, TimePoint start);

private:
    void traceDuration(std::string text, TimePoint start);

    ILogger& logger_;
};

}  // namespace tolvarrules_54_0
