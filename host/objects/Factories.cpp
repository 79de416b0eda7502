#include "host/api/Factories.h"

#include <string>

#include "host/objects/FileSystemObject.h"
#include "host/objects/HostContext.h"
#include "host/objects/ThreadLogger.h"

namespace vesk::host {
namespace {

/// Shows the progress as the finest log lines.
class LoggedProgress final : public iface::IProgress {
public:
    void report(iface::ProgressPhase phase, int current, int total) override {
        iface::IPluginLogger* logger = ThreadLogger::getCurrent();
        if (logger != nullptr && logger->isEnabled(iface::LogLevel::Trace)) {
            const std::string done = phase == iface::ProgressPhase::Reading ? "Gelesen: " : "Verarbeitet: ";
            logger->log(iface::LogLevel::Trace, done + std::to_string(current) + " von " + std::to_string(total));
        }
    }
};

const iface::IEinstellungen* getSettings(iface::IHostContext* context) {
    return context == nullptr ? nullptr : &static_cast<HostContext*>(context)->getSettings();
}

std::unique_ptr<iface::IFileSystemObject> createFileSystemObject(iface::IHostContext* /*context*/) {
    return std::make_unique<FileSystemObject>();
}

std::unique_ptr<iface::IProgress> createProgress(iface::IHostContext* /*context*/) {
    return std::make_unique<LoggedProgress>();
}

/// Naming `Factory` has the compiler check the function's type before it is erased.
template <typename Factory>
iface::FactoryFunc eraseType(Factory factory) {
    return reinterpret_cast<iface::FactoryFunc>(factory);
}

}  // namespace
}  // namespace vesk::host

namespace vesk::plugin2::iface {

FactoryFunc getFactoryFuncById(FactoryId id) {
    switch (id) {
    case FactoryId::Einstellungen:
        return host::eraseType<EinstellungenFactory>(host::getSettings);
    case FactoryId::FileSystem:
        return host::eraseType<FileSystemFactory>(host::createFileSystemObject);
    case FactoryId::Progress:
        return host::eraseType<ProgressFactory>(host::createProgress);
    case FactoryId::Logger:
        return host::eraseType<LoggerFactory>(host::ThreadLogger::getCurrent);
    }
    return nullptr;
}

}  // namespace vesk::plugin2::iface
