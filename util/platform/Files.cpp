#include "util/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::util::platform {
namespace {

constexpr std::size_t kMaxFullPathLength = 32767;

bool meansMissing(int error) {
    constexpr int kErrors[] = {ENOENT, ENOTDIR, ENAMETOOLONG, EINVAL, ENODEV, ENXIO};
    return std::ranges::find(kErrors, error) != std::end(kErrors);
}

}  // namespace

std::string toNativePath(std::string_view filePathText) {
    std::string path(filePathText);
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool survivesFilePath(std::string_view nativePath) {
    return nativePath.find('\\') == std::string_view::npos;
}

FileType fileType(const std::string& nativePath) {
    struct stat status {};
    if (::stat(nativePath.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? FileType::Directory : FileType::File;
    }
    const int error = errno;
    if (!meansMissing(error)) {
        throw std::system_error(error, std::generic_category());
    }
    return FileType::Missing;
}

std::string fullPath(const std::string& nativePath) {
    std::string path = std::filesystem::absolute(nativePath).lexically_normal().string();
    // A last "." or ".." leaves a separator behind that the caller did not write.
    if (path.size() > 1 && path.ends_with('/') && !nativePath.ends_with('/')) {
        path.pop_back();
    }
    // Exactly two leading separators may name a network root, so they must not become one.
    if (nativePath.find_first_not_of('/') == 2) {
        path.insert(0, 1, '/');
    }
    if (path.size() >= kMaxFullPathLength) {
        throw std::system_error(ENAMETOOLONG, std::generic_category());
    }
    return path;
}

bool canOpenExclusively(const std::string& nativePath) {
    const int file = ::open(nativePath.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool locked = ::flock(file, LOCK_EX | LOCK_NB) == 0;
    // Closing alone would keep the lock alive in a process that another thread has just forked.
    ::flock(file, LOCK_UN);
    ::close(file);
    return locked;
}

std::string currentDirectory() {
    return std::filesystem::current_path().string();
}

std::string tempDirectory() {
    return (std::filesystem::temp_directory_path() / "").string();
}

}  // namespace vesk::util::platform
