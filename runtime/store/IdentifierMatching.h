#pragma once

#include <optional>

#include "runtime/store/RtInternalIdentifier.h"

// Identifiers as patterns, in which `kAnyIndex` stands for any usb or index.

namespace tolvarrules_54_0 {

/// Whether `other` has the name and number of indices of the pattern, and each usb and index that the pattern fixes.
bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& other);

/// Like `matches`, but at a level that cannot repeat, an open index of `other` also fits the pattern's index 1.
bool matchesWithMaxIndices(const RtInternalIdentifier& pattern, const RtInternalIdentifier& other,
                           const IMetaDataValidierung& meta);

/// The pattern with its open usb and indices filled from `other`; none when the two contradict each other or `other`
/// has fewer indices.
std::optional<RtInternalIdentifier> unifyIdentifiers(const RtInternalIdentifier& pattern,
                                                     const RtInternalIdentifier& other);

}  // namespace tolvarrules_54_0
