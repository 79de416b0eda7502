#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

/// The building blocks of the hashes of identifiers and index vectors: FNV-1a, the same with every standard library.
namespace tolvarrules_54_0::key_hash {

inline constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
inline constexpr std::uint64_t kPrime = 0x100000001b3;
inline constexpr std::uint64_t kGoldenRatio = 0x9e3779b9;

constexpr std::uint64_t ofText(std::string_view text) {
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return hash;
}

/// Over the bytes of the number, the least significant first.
template <std::integral T>
constexpr std::uint64_t ofNumber(T number) {
    const auto bits = static_cast<std::make_unsigned_t<T>>(number);
    std::uint64_t hash = kOffsetBasis;
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        hash = (hash ^ ((bits >> (8 * byte)) & 0xffU)) * kPrime;
    }
    return hash;
}

constexpr std::uint64_t combine(std::uint64_t seed, std::uint64_t hash) {
    return seed ^ (hash + kGoldenRatio + (seed << 6U) + (seed >> 2U));
}

}  // namespace tolvarrules_54_0::key_hash
