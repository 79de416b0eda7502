#pragma once

#include <string_view>

#include "runtime/values/CompiledPattern.h"

namespace tolvarrules_54_0 {

/// The compiled form of a pattern text, compiled on the first request and kept until the library is unloaded.
/// Any thread may call it; every call takes a lock, so a frequent caller keeps the reference.
///
/// Throws as `CompiledPattern::compile` does, and then caches nothing.
const CompiledPattern& getCachedPattern(std::string_view pattern);

}  // namespace tolvarrules_54_0
