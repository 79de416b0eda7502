#include "runtime/store/IdentifierUsability.h"

#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/RtValueStore.h"

namespace tolvarrules_54_0 {

bool isIdentifierUsable(const RtInternalIdentifier& identifier, const RtValueStore& store, bool withContainers) {
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isNone()) {
        return !store.isFaulty(identifier, withContainers);
    }
    if (spec.isIdentifier() && !isIdentifierUsable(*spec.getIdentifier(), store, withContainers)) {
        return false;
    }
    const RtInternalIdentifier indexField = store.normalizeIdentifier(store.indexFieldIdentifierOf(identifier));
    if (store.isFaulty(indexField, withContainers)) {
        return false;
    }
    const RtInternalIdentifier resolved = store.normalizeIdentifier(identifier);
    // A faulty index field has no stored key, so it may be the very one that is missing.
    if (isKeyMissing(resolved) && store.isIndexFieldFaulty(indexField)) {
        return false;
    }
    return !store.isFaulty(resolved, withContainers);
}

}  // namespace tolvarrules_54_0
