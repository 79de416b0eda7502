#pragma once

#include "host/Environment.h"
#include "host/api/IPluginLogger.h"

namespace vesk::host {

/// The logger of the thread that makes it, for as long as it lives. A plugin asks for its logger without a context,
/// so only the thread tells whose line it is. Belongs on the stack; `environment` must outlive it.
class ThreadLogger final : public iface::IPluginLogger {
public:
    /// Null outside a call into the host.
    static iface::IPluginLogger* getCurrent();

    explicit ThreadLogger(const Environment& environment);
    ~ThreadLogger() override;

    ThreadLogger(const ThreadLogger&) = delete;
    ThreadLogger& operator=(const ThreadLogger&) = delete;

    void log(iface::LogLevel level, std::string_view text) override;
    bool isEnabled(iface::LogLevel level) const override;

private:
    const Environment& environment_;
    ThreadLogger* previous_;
};

}  // namespace vesk::host
