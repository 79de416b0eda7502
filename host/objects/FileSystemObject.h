#pragma once

#include <string>

#include "host/Namespaces.h"
#include "host/api/IFileSystemObject.h"

namespace vesk::host {

/// The plugin's access to the real file system.
class FileSystemObject final : public iface::IFileSystemObject {
public:
    std::string getPath() const override { return path_; }
    void setPath(const std::string& path) override { path_ = path; }

    /// Fails for a name that is taken, so that it never empties a file.
    bool create() override;
    bool remove() override;
    bool readFile(std::string& content) const override;
    bool access(iface::AccessMode mode) const override;

private:
    std::string path_;
};

}  // namespace vesk::host
