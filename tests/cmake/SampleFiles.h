#pragma once

#include <span>

#include "util/EmbeddedFile.h"

namespace embed_test {

/// The contents of files/, embedded by the build.
std::span<const vesk::util::EmbeddedFile> getSampleFiles();

}  // namespace embed_test
