#pragma once

#include <string>
#include <string_view>

#include "util/FilePath.h"
#include "util/platform/Files.h"

// Questions to the file system. All may be asked from any thread.
namespace vesk::util {

using platform::FileType;

/// Both throw `VeskException` when the system cannot tell, for example for lack of permission.
FileType getFileType(const FilePath& path);
bool fileExists(const FilePath& path);

/// Throws `VeskException`.
FilePath getCurrentDirectory();

/// Ends with a backslash. Throws `VeskException`.
FilePath getTempDirectory();

/// Empty when the system does not tell.
FilePath getExecutablePath();

/// The program or shared library that holds `address`, for null the one that holds this code; empty when none does.
FilePath getModulePath(const void* address);
FilePath getModuleDirectory(const void* address);

/// The name followed by ".dll".
std::string makeLibraryFileName(std::string_view name);

}  // namespace vesk::util
