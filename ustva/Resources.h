#pragma once

#include <span>

#include "util/EmbeddedFile.h"

namespace vesk::ustva {

/// The schemas of the folder resources/, which the build embeds.
std::span<const util::EmbeddedFile> getSchemas();

/// The embedded print templates; there is exactly one.
std::span<const util::EmbeddedFile> getDruckvorlagen();

}  // namespace vesk::ustva
