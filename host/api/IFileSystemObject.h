#pragma once

#include <string>

namespace vesk::plugin2::iface {

enum class AccessMode : int { Exists = 0, Writable = 2 };

/// The host's access to one file at a time. Owned by the plugin that asked for it and used by one thread.
class IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;

    /// The path that was last set; empty at first.
    virtual std::string getPath() const = 0;
    /// Chooses the file that the other operations work on. Both '/' and '\' separate directories.
    virtual void setPath(const std::string& path) = 0;

    /// Creates the file, empty; false when it cannot.
    virtual bool create() = 0;
    /// Removes the file; false when it cannot.
    virtual bool remove() = 0;
    /// Replaces `content` with the file's bytes. False when it cannot; `content` then stays as it is.
    virtual bool readFile(std::string& content) const = 0;
    /// Whether the file exists, or whether it may be written.
    virtual bool access(AccessMode mode) const = 0;
};

}  // namespace vesk::plugin2::iface
