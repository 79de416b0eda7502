#pragma once

#include <span>
#include <vector>

#include "host/Results.h"
#include "host/api/Services.h"
#include "util/EmbeddedFile.h"

namespace vesk::host {

/// The schemas of the two headers, which are the same for all data kinds. The build writes the definition.
std::span<const util::EmbeddedFile> getHeaderSchemas();

/// The plugin's top-level schemas and all that these include or import, each once. Throws `std::runtime_error` when
/// one is unreadable or known neither to the plugin nor to the host.
std::vector<Schema> collectSchemas(const iface::ISchemaResolverService& resolver);

}  // namespace vesk::host
