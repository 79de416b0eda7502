/*
 * Gives a test a directory of its own on disk, created by the constructor and removed by the
 * destructor with everything in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

/// A new empty directory that goes with the object.
class TempDirectory {
public:
    TempDirectory() : path_(std::filesystem::temp_directory_path() / "vesk-test-XXXXXX") {
        // mkdtemp replaces the six X in place, so path_ holds the real name from here on.
        if (::mkdtemp(path_.data()) == nullptr) {
            throw std::runtime_error("Cannot create " + path_);
        }
    }

    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace test_support
