/*
 * Compares and merges identifiers in which an open usb or index stands for any value. The two
 * matching functions share a first test of usb, name and number of indices and then go through the
 * indices level by level. Unification instead works on the full indices, where the usb comes
 * first, and yields a new identifier or nothing.
 */
#include "runtime/store/IdentifierMatching.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "runtime/interfaces/meta/IMetaDataValidierung.h"

namespace tolvarrules_54_0 {
namespace {

// Not symmetric: an open `pattern` accepts everything, but an open `other` fits an open pattern
// only. The order of the arguments therefore matters to every caller.
bool fits(std::int32_t pattern, std::int32_t other) {
    return pattern == kAnyIndex || pattern == other;
}

bool matchesApartFromIndices(const RtInternalIdentifier& pattern, const RtInternalIdentifier& other) {
    return fits(pattern.getUsb(), other.getUsb()) && pattern.getName() == other.getName() &&
           pattern.getIndices().size() == other.getIndices().size();
}

// `position` counts without the usb. A level for which the model gives no maximum counts as
// repeatable.
bool occursAtMostOnce(const RtInternalIdentifier& feld, std::size_t position, const IMetaDataValidierung& meta) {
    const Indices& maxIndices = meta.getMaxIndices(feld.getName());
    return position < maxIndices.size() && maxIndices[position] == 1;
}

}  // namespace

bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& other) {
    return matchesApartFromIndices(pattern, other) &&
           std::ranges::equal(pattern.getIndices(), other.getIndices(), fits);
}

bool matchesWithMaxIndices(const RtInternalIdentifier& pattern, const RtInternalIdentifier& other,
                           const IMetaDataValidierung& meta) {
    if (!matchesApartFromIndices(pattern, other)) {
        return false;
    }
    for (std::size_t position = 0; position < pattern.getIndices().size(); ++position) {
        const std::int32_t wanted = pattern.getIndices()[position];
        const std::int32_t found = other.getIndices()[position];
        // With a maximum of 1 at this level, index 1 and an open index mean the same occurrence;
        // with a maximum of 5, wanted 1 against found 0 fails.
        const bool fitting =
            fits(wanted, found) || (wanted == 1 && found == kAnyIndex && occursAtMostOnce(pattern, position, meta));
        if (!fitting) {
            return false;
        }
    }
    return true;
}

// The names are not compared, and surplus indices of `other` are ignored: {0, 3} with {1, 3, 2}
// gives {1, 3}. A position open in both stays open.
std::optional<RtInternalIdentifier> unifyIdentifiers(const RtInternalIdentifier& pattern,
                                                     const RtInternalIdentifier& other) {
    Indices unified = pattern.getFullIndices();
    const Indices source = other.getFullIndices();
    if (source.size() < unified.size()) {
        return std::nullopt;
    }
    for (std::size_t position = 0; position < unified.size(); ++position) {
        if (unified[position] == kAnyIndex) {
            // The arguments are swapped on purpose of the test: here an open position in `other`
            // accepts the value that the pattern fixes.
            unified[position] = source[position];
        } else if (!fits(source[position], unified[position])) {
            return std::nullopt;
        }
    }
    return RtInternalIdentifier(pattern.getName(), unified, pattern.getColumn(), pattern.getSemanticIndexSpec());
}

}  // namespace tolvarrules_54_0
