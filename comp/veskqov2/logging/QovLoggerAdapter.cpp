#include "comp/veskqov2/logging/QovLoggerAdapter.h"

#include <string_view>

#include "comp/veskqov2/logging/Log.h"
#include "host/api/Factories.h"

namespace vesk::qov2 {
namespace {

constexpr std::string_view kPrefix = "QOV  ";

const iface::IEinstellungen* findSettings(iface::IHostContext* hostContext) {
    static const iface::EinstellungenFactory factory = iface::getEinstellungenFactory();
    return factory != nullptr ? factory(hostContext) : nullptr;
}

}  // namespace

QovLoggerAdapter::QovLoggerAdapter(iface::IHostContext* hostContext) : settings_(findSettings(hostContext)) {}

void QovLoggerAdapter::debug(const std::string& text) {
    logLine(LogLevel::Debug, kPrefix, text);
}

void QovLoggerAdapter::info(const std::string& text) {
    logLine(LogLevel::Debug, kPrefix, text);
}

void QovLoggerAdapter::trace(const std::string& text) {
    logLine(LogLevel::Trace, kPrefix, text);
}

void QovLoggerAdapter::warn(const std::string& text) {
    logLine(LogLevel::Warning, kPrefix, text);
}

void QovLoggerAdapter::error(const std::string& text) {
    logLine(LogLevel::Error, kPrefix, text);
}

void QovLoggerAdapter::fatal(const std::string& text) {
    logLine(LogLevel::Error, kPrefix, text);
}

bool QovLoggerAdapter::isDebugEnabled() const {
    if (!detailEnabled_) {
        bool enabled = false;
        detailEnabled_ =
            settings_ != nullptr && settings_->getBool(iface::kSettingRegelprotokoll, enabled) == 0 && enabled;
    }
    return *detailEnabled_;
}

}  // namespace vesk::qov2
