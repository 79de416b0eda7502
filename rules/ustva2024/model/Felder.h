#pragma once

#include "runtime/interfaces/meta/Deskriptoren.h"

namespace vesk_ustva_2024 {

/// The fields of the 2024 return in document order. The records live until the library is unloaded; any thread may
/// call.
tolvarrules_54_0::FeldTabelle getFeldTabelle();

}  // namespace vesk_ustva_2024
