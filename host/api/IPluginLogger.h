#pragma once

#include <string_view>

namespace vesk::plugin2::iface {

enum class LogLevel : int {
    Trace = 0,    ///< The finest lines of the rule runtime.
    Debug = 1,    ///< Progress, per-block lines and dumps.
    Info = 2,     ///< Whole operations and their summaries.
    Warning = 3,  ///< Something was skipped or replaced.
    Error = 4,    ///< The reason for a result code.
};

/// The host's log. Called by every thread that runs a service, possibly by several at once.
class IPluginLogger {
public:
    virtual ~IPluginLogger() = default;

    /// Takes one line without a line break of its own. It may quote the request, control characters included.
    virtual void log(LogLevel level, std::string_view text) = 0;
    /// Asked before each line is composed, so it should be cheap.
    virtual bool isEnabled(LogLevel level) const = 0;
};

}  // namespace vesk::plugin2::iface
