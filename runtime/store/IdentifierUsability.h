#pragma once

namespace tolvarrules_54_0 {

class RtInternalIdentifier;
class RtValueStore;

/// Whether a rule may evaluate the occurrence: neither it nor, for a semantic index, the source of the key or the
/// index field that should carry the key is formally faulty. With `withContainers`, a container occurrence that
/// encloses a faulty one is not usable either.
bool isIdentifierUsable(const RtInternalIdentifier& identifier, const RtValueStore& store, bool withContainers);

}  // namespace tolvarrules_54_0
