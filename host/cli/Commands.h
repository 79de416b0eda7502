#pragma once

#include <string>

#include "host/Environment.h"
#include "host/RequestOptions.h"

// The commands of the program. Each loads the plugin, writes its answer to standard output and gives the plugin's
// result code. A failure of the program's own, such as an unreadable file, is thrown as a `std::exception`.
namespace vesk::host::cli {

/// `file` is "-" for standard input.
int runCheck(const std::string& file, const RequestOptions& options, const Environment& environment);
int runPrint(const std::string& file, const RequestOptions& options, const Environment& environment);

int runInfo(const Environment& environment);

/// Creates `directory` if it is missing, and lists the files written.
int runSchemas(const std::string& directory, const Environment& environment);

/// `field` is empty for all fields.
int runSelectList(const std::string& field, const Environment& environment);

}  // namespace vesk::host::cli
