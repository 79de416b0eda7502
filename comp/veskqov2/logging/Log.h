#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IPluginLogger.h"

// Writes to the host's log; any thread may call. A line is given as its parts, which are texts, characters and
// integers. They are joined only when the host wants the level, so pass them apart:
//
//     logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");

namespace vesk::qov2 {

using iface::LogLevel;

/// The host's logger; null when it offers none. Valid until the host's current call into the plugin returns.
iface::IPluginLogger* getLogger();

/// Whether a line of this level would be written.
bool isLogEnabled(LogLevel level);

namespace detail {

inline void appendPart(std::string& line, std::string_view text) {
    line += text;
}

template <std::integral T>
void appendPart(std::string& line, T value) {
    if constexpr (std::same_as<T, char>) {
        line += value;
    } else {
        line += std::to_string(value);
    }
}

}  // namespace detail

/// Writes a line to a logger that the caller already holds; it may be null.
template <typename... Parts>
void logTo(iface::IPluginLogger* logger, LogLevel level, const Parts&... parts) {
    if (logger != nullptr && logger->isEnabled(level)) {
        std::string line;
        (detail::appendPart(line, parts), ...);
        logger->log(level, line);
    }
}

template <typename... Parts>
void logLine(LogLevel level, const Parts&... parts) {
    logTo(getLogger(), level, parts...);
}

/// Level 1.
template <typename... Parts>
void logDebug(const Parts&... parts) {
    logLine(LogLevel::Debug, parts...);
}

/// Level 2.
template <typename... Parts>
void logInfo(const Parts&... parts) {
    logLine(LogLevel::Info, parts...);
}

/// Level 3.
template <typename... Parts>
void logWarning(const Parts&... parts) {
    logLine(LogLevel::Warning, parts...);
}

/// Level 4.
template <typename... Parts>
void logError(const Parts&... parts) {
    logLine(LogLevel::Error, parts...);
}

}  // namespace vesk::qov2
