#pragma once

#include <optional>
#include <string>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IEinstellungen.h"
#include "host/api/IHostContext.h"
#include "runtime/interfaces/data/ILogger.h"

namespace vesk::qov2 {

/// Writes the rule runtime's lines to the host's log, behind "QOV  ". Made for one reading or one check of a block
/// within one call of the host; used by one thread at a time; it must not outlive the host context.
///
/// The debug and trace switches follow the host setting `kSettingRegelprotokoll`. The host is asked when a switch is
/// first wanted and not again: a setting stands for the whole call, and the runtime asks around every rule. The
/// other switches are always on.
class QovLoggerAdapter final : public rt::ILogger {
public:
    explicit QovLoggerAdapter(iface::IHostContext* hostContext);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    /// Null when the host has no settings.
    const iface::IEinstellungen* settings_;
    /// The host's answer for the detail switches, once it was asked.
    mutable std::optional<bool> detailEnabled_;
};

}  // namespace vesk::qov2
