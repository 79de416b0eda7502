#include "host/objects/FileSystemObject.h"

#include <system_error>

#include "util/platform/FileContent.h"
#include "util/platform/Files.h"

namespace vesk::host {
namespace {

namespace platform = util::platform;

template <typename Operation>
bool succeedsOn(const std::string& path, Operation operation) {
    try {
        operation(platform::toNativePath(path));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

bool FileSystemObject::create() {
    return succeedsOn(path_, platform::createFile);
}

bool FileSystemObject::remove() {
    return succeedsOn(path_, platform::removeFile);
}

bool FileSystemObject::readFile(std::string& content) const {
    return succeedsOn(path_, [&](const std::string& path) { content = platform::readFile(path); });
}

bool FileSystemObject::access(iface::AccessMode mode) const {
    if (mode == iface::AccessMode::Writable) {
        return platform::isWritable(platform::toNativePath(path_));
    }
    platform::FileType type{};
    return succeedsOn(path_, [&](const std::string& path) { type = platform::fileType(path); }) &&
           type != platform::FileType::Missing;
}

}  // namespace vesk::host
