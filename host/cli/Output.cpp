/*
 * Builds lines for both output streams, with formatLine as the common step that joins the columns
 * and blanks control characters. Text is scanned as UTF-8, where a control character may take one,
 * two or three bytes.
 */
#include "host/cli/Output.h"

#include <iostream>
#include <string>

#include "util/platform/FileContent.h"

namespace vesk::host::cli {
namespace {

/// The bytes of the control character or line break that `text` begins with; 0 for any other character.
std::size_t controlLength(std::string_view text) {
    // The cast keeps bytes from 0x80 up from turning negative and passing as below 0x20. Reading
    // past the end gives 0, so a cut-off sequence matches no longer pattern.
    const auto byte = [text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    if (byte(0) < 0x20 || byte(0) == 0x7F) {
        return 1;
    }
    // U+0080 to U+009F
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
        return 2;
    }
    return text.starts_with("\u2028") || text.starts_with("\u2029") ? 3 : 0;
}

void appendColumn(std::string& line, std::string_view column) {
    while (!column.empty()) {
        const std::size_t length = controlLength(column);
        // One blank replaces the whole character, not each byte; other multi-byte characters are
        // copied byte by byte.
        line += length == 0 ? column.front() : ' ';
        column.remove_prefix(length == 0 ? 1 : length);
    }
}

std::string formatLine(std::initializer_list<std::string_view> columns) {
    std::string line;
    const char* separator = "";
    for (const std::string_view column : columns) {
        line += separator;
        appendColumn(line, column);
        separator = "\t";
    }
    line += '\n';
    return line;
}

}  // namespace

void writeLine(std::initializer_list<std::string_view> columns) {
    util::platform::writeStandardOutput(formatLine(columns));
}

void writeDiagnostic(std::string_view origin, std::string_view text) {
    std::cerr << formatLine({std::string(origin).append(": ").append(text)});
}

}  // namespace vesk::host::cli
