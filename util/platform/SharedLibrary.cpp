#include "util/platform/SharedLibrary.h"

#include <stdexcept>

#include <dlfcn.h>

namespace vesk::util::platform {
namespace {

void* orThrow(void* answer, const std::string& subject) {
    if (answer == nullptr) {
        const char* reason = ::dlerror();
        throw std::runtime_error(reason != nullptr ? reason : subject);
    }
    return answer;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& nativePath)
    : handle_(orThrow(::dlopen(nativePath.c_str(), RTLD_NOW | RTLD_LOCAL), nativePath)) {}

SharedLibrary::~SharedLibrary() {
    ::dlclose(handle_);
}

void* SharedLibrary::getSymbol(const std::string& name) const {
    return orThrow(::dlsym(handle_, name.c_str()), name);
}

}  // namespace vesk::util::platform
