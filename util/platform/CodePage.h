#pragma once

#include <string>
#include <string_view>

namespace vesk::util::platform {

/// A text in the code page of the system's file functions, which is UTF-8 on POSIX.
struct FileCodePageText {
    std::string text;
    bool hasReplacements = false;
};

/// Which of the system's two code pages its file functions use: "ANSI" or "OEM". POSIX has only the first.
std::string_view fileCodePageName();

/// Throws `std::system_error` for a text that is not UTF-8.
std::u16string fromUtf8(std::string_view text);

/// Every character that the code page lacks becomes "_". Throws `std::system_error` when the system cannot convert.
FileCodePageText toFileCodePage(std::u16string_view text);

/// Throws `std::system_error` for bytes that mean nothing in the code page.
std::u16string fromFileCodePage(std::string_view text);

}  // namespace vesk::util::platform
