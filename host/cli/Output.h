#pragma once

#include <initializer_list>
#include <string_view>

namespace vesk::host::cli {

inline constexpr const char* kProgramName = "veskhost";

/// Writes the columns, separated by tabs, as one line to standard output. Each control character or line break inside
/// a column becomes a blank, so that no request can forge a column or a line, or talk to the terminal. Throws
/// `std::system_error`.
void writeLine(std::initializer_list<std::string_view> columns);

/// Writes "origin: text" to standard error, made one line in the same way.
void writeDiagnostic(std::string_view origin, std::string_view text);

}  // namespace vesk::host::cli
