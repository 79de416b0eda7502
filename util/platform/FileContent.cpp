#include "util/platform/FileContent.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::util::platform {
namespace {

[[noreturn]] void throwLastError(const std::string& name) {
    throw std::system_error(errno, std::generic_category(), name);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, kReadWriteAll)) {
        if (descriptor_ < 0) {
            throwLastError(path);
        }
    }

    ~OpenFile() { close(); }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int get() const { return descriptor_; }
    bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    static constexpr mode_t kReadWriteAll = 0666;

    int descriptor_;
};

std::string readAll(int descriptor, const std::string& name) {
    std::string content;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(status.st_size);
    }
    char buffer[64 * 1024];
    while (const ssize_t count = ::read(descriptor, buffer, sizeof buffer)) {
        if (count > 0) {
            content.append(buffer, count);
        } else if (errno != EINTR) {
            throwLastError(name);
        }
    }
    return content;
}

void writeAll(int descriptor, std::string_view content, const std::string& name) {
    while (!content.empty()) {
        const ssize_t count = ::write(descriptor, content.data(), content.size());
        if (count >= 0) {
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            throwLastError(name);
        }
    }
}

void writeAndClose(OpenFile& file, std::string_view content, const std::string& name) {
    writeAll(file.get(), content, name);
    // Some file systems report a full disk only now.
    if (!file.close()) {
        throwLastError(name);
    }
}

/// In the same directory, since a rename cannot leave its file system; short, since the target's name may be as long
/// as a name can be.
std::string makeTemporaryPath(std::filesystem::path target) {
    std::random_device random;
    return target.replace_filename(".vesk-" + std::to_string(random()) + "-" + std::to_string(random()) + ".tmp");
}

}  // namespace

std::string readFile(const std::string& nativePath) {
    return readAll(OpenFile(nativePath, O_RDONLY).get(), nativePath);
}

std::string readStandardInput() {
    return readAll(STDIN_FILENO, "standard input");
}

void writeFile(const std::string& nativePath, std::string_view content) {
    OpenFile file(nativePath, O_WRONLY | O_CREAT | O_TRUNC);
    writeAndClose(file, content, nativePath);
}

void replaceFile(const std::string& nativePath, std::string_view content) {
    struct stat status {};
    const bool exists = ::stat(nativePath.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        writeFile(nativePath, content);
        return;
    }
    const std::string target = exists ? std::filesystem::canonical(nativePath).string() : nativePath;
    const std::string temporary = makeTemporaryPath(target);
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    try {
        if (exists) {
            // Not every file system has permissions to keep.
            ::fchmod(file.get(), status.st_mode & ACCESSPERMS);
        }
        writeAndClose(file, content, nativePath);
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            throwLastError(nativePath);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void writeStandardOutput(std::string_view text) {
    writeAll(STDOUT_FILENO, text, "standard output");
}

void surviveBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

void createFile(const std::string& nativePath) {
    const OpenFile file(nativePath, O_WRONLY | O_CREAT | O_EXCL);
}

void removeFile(const std::string& nativePath) {
    if (::unlink(nativePath.c_str()) != 0) {
        throwLastError(nativePath);
    }
}

void createDirectories(const std::string& nativePath) {
    std::error_code error;
    std::filesystem::create_directories(nativePath, error);
    if (error) {
        throw std::system_error(error, nativePath);
    }
}

bool isWritable(const std::string& nativePath) {
    return ::access(nativePath.c_str(), W_OK) == 0;
}

}  // namespace vesk::util::platform
