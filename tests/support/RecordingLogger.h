#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/interfaces/data/ILogger.h"

namespace test_support {

/// A runtime logger that keeps every line it is given, also one whose switch is off.
class RecordingLogger : public tolvarrules_54_0::ILogger {
public:
    enum class Level { Trace, Debug, Info, Warn, Error, Fatal };

    /// The switches that are on.
    std::set<Level> enabled = {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error, Level::Fatal};
    /// Each line behind the name of its level, as in "info: text".
    std::vector<std::string> lines;
    /// How often the trace switch was asked.
    mutable int traceQuestions = 0;

    void debug(const std::string& text) override { lines.push_back("debug: " + text); }
    void info(const std::string& text) override { lines.push_back("info: " + text); }
    void trace(const std::string& text) override { lines.push_back("trace: " + text); }
    void warn(const std::string& text) override { lines.push_back("warn: " + text); }
    void error(const std::string& text) override { lines.push_back("error: " + text); }
    void fatal(const std::string& text) override { lines.push_back("fatal: " + text); }

    bool isDebugEnabled() const override { return enabled.contains(Level::Debug); }
    bool isInfoEnabled() const override { return enabled.contains(Level::Info); }
    bool isTraceEnabled() const override {
        ++traceQuestions;
        return enabled.contains(Level::Trace);
    }
    bool isWarnEnabled() const override { return enabled.contains(Level::Warn); }
    bool isErrorEnabled() const override { return enabled.contains(Level::Error); }
    bool isFatalEnabled() const override { return enabled.contains(Level::Fatal); }
};

}  // namespace test_support
