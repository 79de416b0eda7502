/*
 * Cuts, compares, parses and hashes vectors of indices. Both cutting functions use the same
 * clamped copy but treat their bounds differently: one shortens the result at the end of the
 * source, the other fills it up with open indices. The hash serves the unordered sets of index
 * vectors.
 */
#include "runtime/store/IndexVector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <boost/lexical_cast.hpp>

#include "runtime/store/KeyHash.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

// A start at or behind the clamped end gives an empty result, which keeps `subspan` within its
// bounds.
Indices copyRange(std::span<const std::int32_t> indices, std::size_t first, std::size_t end) {
    end = std::min(end, indices.size());
    if (first >= end) {
        return {};
    }
    const auto range = indices.subspan(first, end - first);
    return {range.begin(), range.end()};
}

}  // namespace

Indices indexSubRange(std::span<const std::int32_t> indices, std::int32_t first, std::int32_t end) {
    if (first < 0) {
        throw std::invalid_argument("Internal error: a range of indices cannot start at a negative position.");
    }
    // A negative end becomes 0 before the cast; otherwise it would turn into a huge number and
    // select everything up to the end.
    return copyRange(indices, static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(end, 0)));
}

bool indicesEqualFrom(std::span<const std::int32_t> left, std::span<const std::int32_t> right, std::size_t start) {
    // The size tests come first because `subspan` must not start behind the end. Two empty vectors
    // are therefore not equal, even from 0.
    return left.size() == right.size() && start < left.size() &&
           std::ranges::equal(left.subspan(start), right.subspan(start));
}

Indices parseIndexList(std::string_view text) {
    Indices indices;
    for (const std::string& part : RtString::split(text, ',')) {
        indices.push_back(boost::lexical_cast<std::int32_t>(part));
    }
    return indices;
}

Indices sliceIndices(std::span<const std::int32_t> source, std::size_t from, std::size_t to) {
    if (from > source.size() || from > to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    Indices slice = copyRange(source, from, to);
    // {5, 6} from 1 to 4 gives {6, 0, 0}, but from 2 to 4 it stays empty and is not filled.
    if (!slice.empty()) {
        slice.resize(to - from, kAnyIndex);
    }
    return slice;
}

std::uint64_t hashIndexVector(std::span<const std::int32_t> indices) {
    std::uint64_t seed = 0;
    for (const std::int32_t index : indices) {
        seed = key_hash::combine(seed, key_hash::ofNumber(index));
    }
    return seed;
}

}  // namespace tolvarrules_54_0
