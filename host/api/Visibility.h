#pragma once

/// Marks what the host and a plugin must see as one and the same although each is built with hidden visibility: a
/// function of the host library, and a class that crosses the boundary in a `dynamic_cast` or as an exception.
#define VESK_API [[gnu::visibility("default")]]
