#pragma once

#include <string>
#include <string_view>

// The two one-byte encodings of a PDF, both close to Windows-1252. A character that they lack, or a byte that is no
// UTF-8, becomes "?". A soft hyphen is dropped, and a control character becomes a blank.

namespace vesk::host::print {

/// For the text on a page. Each CR, LF or CR LF stays as one LF.
std::string toWinAnsi(std::string_view utf8);

/// For the document's properties.
std::string toPdfDocEncoding(std::string_view utf8);

}  // namespace vesk::host::print
