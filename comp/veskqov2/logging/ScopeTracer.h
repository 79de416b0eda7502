#pragma once

#include <string_view>

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {

/// Brackets an operation in the host's log: "{{ >>name<<" when it is made and "}} >>name<<" when it is destroyed, be
/// it by an exception.
class ScopeTracer {
public:
    /// `name` must outlive the tracer.
    ScopeTracer(LogLevel level, std::string_view name);
    ~ScopeTracer();

    ScopeTracer(const ScopeTracer&) = delete;
    ScopeTracer& operator=(const ScopeTracer&) = delete;

private:
    iface::IPluginLogger* logger_;
    LogLevel level_;
    std::string_view name_;
};

}  // namespace vesk::qov2
