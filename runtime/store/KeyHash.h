#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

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

/// FNV-1a over the bytes of `bits` that `Byte` names, written out rather than looped over: every identifier hashes
/// several numbers, and the loop costs twice as much.
template <typename Bits, std::size_t... Byte>
constexpr std::uint64_t ofBytes(Bits bits, std::index_sequence<Byte...> /*bytes*/) {
    std::uint64_t hash = kOffsetBasis;
    ((hash = (hash ^ ((bits >> (8 * Byte)) & 0xffU)) * kPrime), ...);
    return hash;
}

/// Over the bytes of the number, the least significant first.
template <std::integral T>
constexpr std::uint64_t ofNumber(T number) {
    return ofBytes(static_cast<std::make_unsigned_t<T>>(number), std::make_index_sequence<sizeof(T)>());
}

constexpr std::uint64_t combine(std::uint64_t seed, std::uint64_t hash) {
    return seed ^ (hash + kGoldenRatio + (seed << 6U) + (seed >> 2U));
}

}  // namespace tolvarrules_54_0::key_hash
