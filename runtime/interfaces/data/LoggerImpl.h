/*
 * Stands in where an `ILogger` is required but no output is wanted: messages are dropped, and each
 * level reports itself disabled, so a caller that asks first, as `ValidationLogger` does before
 * composing its trace lines, is spared building the text.
 */
#pragma once

#include <string>

#include "runtime/interfaces/data/ILogger.h"

namespace tolvarrules_54_0 {

/// A logger that records nothing.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string& /*text*/) override {}
    void info(const std::string& /*text*/) override {}
    void trace(const std::string& /*text*/) override {}
    void warn(const std::string& /*text*/) override {}
    void error(const std::string& /*text*/) override {}
    void fatal(const std::string& /*text*/) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace tolvarrules_54_0
