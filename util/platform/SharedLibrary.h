#pragma once

#include <string>

namespace vesk::util::platform {

/// Keeps a shared library loaded. Any thread may look symbols up.
class SharedLibrary {
public:
    /// Resolves all of the library's references at once. Throws `std::runtime_error` with the loader's reason.
    explicit SharedLibrary(const std::string& nativePath);
    ~SharedLibrary();

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The exported function of this name as a pointer of type `Function`. Throws `std::runtime_error` without one.
    template <typename Function>
    Function getFunction(const std::string& name) const {
        return reinterpret_cast<Function>(getSymbol(name));
    }

private:
    void* getSymbol(const std::string& name) const;

    void* handle_;
};

}  // namespace vesk::util::platform
