#include "host/objects/ThreadLogger.h"

#include <utility>

namespace vesk::host {
namespace {

thread_local ThreadLogger* current = nullptr;

}  // namespace

iface::IPluginLogger* ThreadLogger::getCurrent() {
    return current;
}

ThreadLogger::ThreadLogger(const Environment& environment)
    : environment_(environment), previous_(std::exchange(current, this)) {}

ThreadLogger::~ThreadLogger() {
    current = previous_;
}

void ThreadLogger::log(iface::LogLevel level, std::string_view text) {
    if (isEnabled(level)) {
        environment_.logSink(level, text);
    }
}

bool ThreadLogger::isEnabled(iface::LogLevel level) const {
    return level >= environment_.logLevel && environment_.logSink;
}

}  // namespace vesk::host
