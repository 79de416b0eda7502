#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace vesk::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Makes a broken promise a crash, so that libFuzzer keeps the input.
inline void require(bool holds, std::string_view promise) {
    if (!holds) {
        std::cerr << "Does not hold: " << promise << '\n';
        std::abort();
    }
}

}  // namespace vesk::fuzz
