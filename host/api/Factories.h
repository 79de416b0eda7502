#pragma once

#include <memory>

#include "host/api/IEinstellungen.h"
#include "host/api/IFileSystemObject.h"
#include "host/api/IHostContext.h"
#include "host/api/IPluginLogger.h"
#include "host/api/IProgress.h"
#include "host/api/Visibility.h"

namespace vesk::plugin2::iface {

/// The objects that a plugin can ask the host for. Each id has a function type of its own.
enum class FactoryId : int {
    Einstellungen = 1,  ///< `EinstellungenFactory`
    FileSystem = 3,     ///< `FileSystemFactory`
    Progress = 4,       ///< `ProgressFactory`
    Logger = 8,         ///< `LoggerFactory`
};

// `context` is that of the calling service. Any thread may call a factory, and every factory may answer null.

/// The settings, which stay the host's and live at least as long as `context`. Called several times per block.
using EinstellungenFactory = const IEinstellungen* (*)(IHostContext* context);
using FileSystemFactory = std::unique_ptr<IFileSystemObject> (*)(IHostContext* context);
using ProgressFactory = std::unique_ptr<IProgress> (*)(IHostContext* context);
/// The logger, which stays the host's and lives until the host's current call into the plugin returns. Called for
/// every log line.
using LoggerFactory = IPluginLogger* (*)();

/// One of the four function types above, cast with `reinterpret_cast`.
using FactoryFunc = void (*)();

/// The factory with this id; null when the host offers none. The answer must not change while a plugin is loaded,
/// since plugins keep it. Any thread may call.
///
/// This is the one function that the host library defines and exports. A plugin leaves it undefined, and the loader
/// resolves it.
VESK_API FactoryFunc getFactoryFuncById(FactoryId id);

inline EinstellungenFactory getEinstellungenFactory() {
    return reinterpret_cast<EinstellungenFactory>(getFactoryFuncById(FactoryId::Einstellungen));
}

inline FileSystemFactory getFileSystemFactory() {
    return reinterpret_cast<FileSystemFactory>(getFactoryFuncById(FactoryId::FileSystem));
}

inline ProgressFactory getProgressFactory() {
    return reinterpret_cast<ProgressFactory>(getFactoryFuncById(FactoryId::Progress));
}

inline LoggerFactory getLoggerFactory() {
    return reinterpret_cast<LoggerFactory>(getFactoryFuncById(FactoryId::Logger));
}

}  // namespace vesk::plugin2::iface
