#pragma once

#include <string>

#include "host/print/page/Document.h"

namespace vesk::host::print {

/// Lays the document out on A4 pages and answers the bytes of the PDF; no file is touched. Several threads may call it
/// at once. Throws `print2::PrintException` when the document cannot be laid out, as with cells wider than the page or
/// a header that leaves no room for the body.
std::string writePdf(const Document& document);

}  // namespace vesk::host::print
