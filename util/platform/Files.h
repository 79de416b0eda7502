#pragma once

#include <string>
#include <string_view>

/// The calls into the operating system. All may be called from any thread; one that fails throws `std::system_error`
/// with the system's error number.
namespace vesk::util::platform {

/// The path that the system's file functions take for the text of a `FilePath`. Every path on its way to the system
/// goes through here.
std::string toNativePath(std::string_view filePathText);

/// Whether a path written for this system names the same entry once it is the text of a `FilePath`, which makes every
/// backslash a separator. Here a backslash is part of a name, so a path that has one cannot travel as a `FilePath`.
bool survivesFilePath(std::string_view nativePath);

/// What a path names.
enum class FileType {
    Missing = 0,
    File = 2,  ///< Anything but a directory.
    Directory = 3,
};

/// Follows symbolic links. A path that no entry could have counts as missing.
FileType fileType(const std::string& nativePath);

/// The absolute form without "." and "..". It is derived from the text, so the entry need not exist.
std::string fullPath(const std::string& nativePath);

/// Whether an existing file can be opened for reading and writing while nobody else holds a lock on it. Does not wait,
/// does not throw and leaves the file as it is.
bool canOpenExclusively(const std::string& nativePath);

std::string currentDirectory();

/// Ends with a separator.
std::string tempDirectory();

}  // namespace vesk::util::platform
