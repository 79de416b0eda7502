#include "util/FileSystem.h"

#include <system_error>

#include "util/ResultCode.h"
#include "util/VeskException.h"
#include "util/platform/Process.h"

namespace vesk::util {
namespace {

[[noreturn]] void fail(ResultCode code, const std::string& message, const std::system_error& cause) {
    throw exception::VeskException(code, message + ", Systemfehlercode " + std::to_string(cause.code().value()));
}

}  // namespace

FileType getFileType(const FilePath& path) {
    const std::string nativePath = platform::toNativePath(path.native());
    try {
        return platform::fileType(nativePath);
    } catch (const std::system_error& error) {
        fail(VESK_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
             "Die Dateiattribute von " + nativePath + " konnten nicht gelesen werden", error);
    }
}

bool fileExists(const FilePath& path) {
    return getFileType(path) != FileType::Missing;
}

FilePath getCurrentDirectory() {
    try {
        return platform::currentDirectory();
    } catch (const std::system_error& error) {
        fail(VESK_GLOBAL_DATEI_NICHT_GEFUNDEN, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln", error);
    }
}

FilePath getTempDirectory() {
    try {
        return platform::tempDirectory();
    } catch (const std::system_error& error) {
        fail(VESK_GLOBAL_DATEI_NICHT_GEFUNDEN, "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln",
             error);
    }
}

FilePath getExecutablePath() {
    return platform::executablePath();
}

FilePath getModulePath(const void* address) {
    static const char kInThisModule = 0;
    return platform::modulePath(address != nullptr ? address : &kInThisModule);
}

FilePath getModuleDirectory(const void* address) {
    return getModulePath(address).parentPath();
}

std::string makeLibraryFileName(std::string_view name) {
    return std::string(name) + ".dll";
}

}  // namespace vesk::util
