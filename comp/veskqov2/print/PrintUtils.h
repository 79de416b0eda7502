#pragma once

#include <string>
#include <string_view>

/// The names of the PDF files. Any thread may call.
namespace vesk::qov2::PrintUtils {

inline constexpr std::string_view kIllegalFileNameChars = R"(<>?":|\/*)";

/// Whether a ticket may enter a file name: it has none of `kIllegalFileNameChars` and is neither "." nor "..".
/// Any other could lead out of the folder that the caller chose.
bool isUsableInFileName(std::string_view ticket);

/// The name of one block's PDF.
///
/// With `otherOutput` it is the ticket, or "Uebertragungsprotokoll" for an empty one. Otherwise it is `pattern` as the
/// text of a `util::FilePath`. With `severalBlocks` the ticket then replaces every "%t" or, if there is none, follows
/// the base name behind a '_'; a relative pattern stays relative. Test the ticket with `isUsableInFileName` first.
std::string getOutputName(std::string_view pattern, std::string_view ticket, bool otherOutput, bool severalBlocks);

/// A UTF-8 text in the code page of the system's file functions. A character that the code page lacks becomes '_', and
/// a text that cannot be converted stays as it is; both are logged.
std::string toAnsiCodePage(std::string_view text);

}  // namespace vesk::qov2::PrintUtils
