#include "comp/veskqov2/logging/Log.h"

#include "host/api/Factories.h"

namespace vesk::qov2 {

iface::IPluginLogger* getLogger() {
    static const iface::LoggerFactory factory = iface::getLoggerFactory();
    return factory != nullptr ? factory() : nullptr;
}

bool isLogEnabled(LogLevel level) {
    const iface::IPluginLogger* logger = getLogger();
    return logger != nullptr && logger->isEnabled(level);
}

}  // namespace vesk::qov2
