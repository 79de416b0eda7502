#pragma once

#include <string>
#include <string_view>

// Whole files and the standard streams. Any thread may call; a failure is a `std::system_error` that names the file.
namespace vesk::util::platform {

std::string readFile(const std::string& nativePath);
std::string readStandardInput();

/// Creates the file or replaces its content.
void writeFile(const std::string& nativePath, std::string_view content);
/// Like `writeFile`, but all or nothing: the content is written under a temporary name and then renamed. An existing
/// file keeps its permissions, and a link to it stays a link. A device or pipe is written to directly.
void replaceFile(const std::string& nativePath, std::string_view content);
/// Unbuffered, so a failure shows in the call.
void writeStandardOutput(std::string_view text);
/// From now on a write to a pipe that nobody reads fails like any other instead of ending the process.
void surviveBrokenPipes();

/// Creates an empty file; it is a failure when the name is taken, be it by a link.
void createFile(const std::string& nativePath);
void removeFile(const std::string& nativePath);
/// Creates the directory and those above it as far as they are missing.
void createDirectories(const std::string& nativePath);

/// Whether the file exists and the process may write it. Does not throw.
bool isWritable(const std::string& nativePath);

}  // namespace vesk::util::platform
