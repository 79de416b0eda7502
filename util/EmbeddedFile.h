#pragma once

#include <cstddef>
#include <span>

namespace vesk::util {

/// A file that the build compressed into the program (see cmake/Embed.cmake). It is constant data: any thread may
/// read it for as long as the library that holds it stays loaded.
struct EmbeddedFile {
    /// The file's name without its folder.
    const char* name;
    /// A zlib stream (RFC 1950).
    std::span<const unsigned char> compressed;
    std::size_t inflatedSize;
};

}  // namespace vesk::util
