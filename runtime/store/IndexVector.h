#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

// What may stand in place of an index, besides `kNoUsb`. Message placeholders spell these numbers, so they are fixed.
/// In a pattern: any index or usb.
inline constexpr std::int32_t kAnyIndex = 0;
/// In a layer: the index comes from the iteration state. Written "e".
inline constexpr std::int32_t kIndexFromState = -1;
/// The semantic index of the identifier chooses the repetition of this level.
inline constexpr std::int32_t kWildcardIndex = -4;
/// In an identifier: no repetition carries the key of its semantic index.
inline constexpr std::int32_t kNoSuchIndex = -5;
/// In a layer or state: the level runs over key values instead of numbers.
inline constexpr std::int32_t kSemanticLevel = -6;

/// The elements from `first` up to `end` or the end of the vector. Throws `std::invalid_argument` for a negative
/// `first`.
Indices indexSubRange(std::span<const std::int32_t> indices, std::int32_t first, std::int32_t end);

/// Whether both have the same length, `start` lies below it, and they agree from `start` on.
bool indicesEqualFrom(std::span<const std::int32_t> left, std::span<const std::int32_t> right, std::size_t start);

/// Reads "1,2,3". Throws `boost::bad_lexical_cast` for a part that is not wholly an integer.
Indices parseIndexList(std::string_view text);

/// The elements from `from` up to `to`, filled up with zeros; empty when `from` is the end of the source.
/// Throws `std::invalid_argument` when `from` lies behind that end or behind `to`.
Indices sliceIndices(std::span<const std::int32_t> source, std::size_t from, std::size_t to);

std::uint64_t hashIndexVector(std::span<const std::int32_t> indices);

struct IndexVectorHash {
    std::size_t operator()(const Indices& indices) const { return hashIndexVector(indices); }
};

using IndexVectorSet = std::unordered_set<Indices, IndexVectorHash>;

}  // namespace tolvarrules_54_0
