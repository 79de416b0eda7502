#include "util/platform/Process.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace vesk::util::platform {

std::string executablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

std::string modulePath(const void* address) {
    Dl_info info{};
    void* linkMap = nullptr;
    if (::dladdr1(address, &info, &linkMap, RTLD_DL_LINKMAP) == 0) {
        return {};
    }
    // The loader knows no name for the program itself, and a library by the possibly relative path it was opened with.
    const std::filesystem::path name = static_cast<const link_map*>(linkMap)->l_name;
    std::error_code ignored;
    return name.empty() ? executablePath() : std::filesystem::absolute(name, ignored).string();
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(::getpid());
}

std::uint32_t processorClock() {
    return static_cast<std::uint32_t>(std::clock());
}

}  // namespace vesk::util::platform
