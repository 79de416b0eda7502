#pragma once

#include <vector>

#include "host/print/page/Document.h"
#include "host/print/page/Page.h"
#include "host/print/page/Typesetter.h"

namespace vesk::host::print {

/// Breaks the body into pages, at least one, and gives each its header, footer and watermark. A row is split only when
/// it does not fit on a page of its own, together with its headings. A page on which a section goes on begins with the
/// section's heading. Throws `print2::PrintException`.
std::vector<Page> paginate(const Document& document, Typesetter& typesetter);

}  // namespace vesk::host::print
