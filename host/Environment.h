#pragma once

#include <functional>
#include <string_view>

#include "host/Namespaces.h"
#include "host/Settings.h"
#include "host/api/IPluginLogger.h"

namespace vesk::host {

/// The settings and the log that one call into the host works with.
struct Environment {
    Settings settings = {};
    /// Lines below this level are not even composed.
    iface::LogLevel logLevel = iface::LogLevel::Error;
    /// Receives the log lines on the calling thread; they may hold any character of the request. May be empty, and
    /// must not throw.
    std::function<void(iface::LogLevel level, std::string_view text)> logSink = {};
};

}  // namespace vesk::host
