/*
 * Answers the questions that rules ask about the delivered data: whether an occurrence is usable
 * or present, whether a group exists, and how far an iteration has to run. The answers come from
 * the value store, with the meta data supplying the path of a field. Group questions lead to
 * `contextExistsAt`, which lets `resolveIndex` turn special indices into real ones before it looks
 * them up.
 */
#include "runtime/validation/RuntimeController.h"

#include <algorithm>
#include <array>

#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/IdentifierUsability.h"
#include "runtime/store/ValidierungsParameter.h"
#include "runtime/store/iteration/FieldInstanceRange.h"
#include "runtime/values/ElementPath.h"

namespace tolvarrules_54_0 {

RuntimeController::RuntimeController(IErgebnis& ergebnis, RtValueStore& store, ValidationLogger& logger,
                                     const ValidierungsParameter& parameter, const IMetaDataValidierung& meta)
    : meta_(meta),
      ergebnis_(ergebnis),
      logger_(logger),
      parameter_(parameter),
      store_(store),
      referenceTime_(parameter.stichtag),
      storesContainers_(!meta.isNichtW29DV()) {}

bool RuntimeController::isUsable(const RtInternalIdentifier& identifier, bool withContainers) const {
    // Containers count only if the caller asks for them and the data kind stores them.
    return isIdentifierUsable(identifier, store_, withContainers && storesContainers_);
}

InstanceState RuntimeController::instanceStateAmongFaults(const RtInternalIdentifier& identifier,
                                                          bool withContainers) const {
    // Usability comes first, so an occurrence with a fault is `Unusable` even if it has a value.
    if (!isUsable(identifier, withContainers)) {
        return InstanceState::Unusable;
    }
    return store_.hasWert(identifier) ? InstanceState::Present : InstanceState::Absent;
}

bool RuntimeController::limitToData(FieldInstanceRange& range) const {
    // Both limits are applied in statements of their own, as a direct `||` would skip the second
    // once the first had lowered the range.
    const bool usbLowered = limitUsbToGroup(range);
    const bool levelLowered = range.limitLevels(store_, 1);
    return usbLowered || levelLowered;
}

bool RuntimeController::limitUsbToGroup(FieldInstanceRange& range) const {
    const std::array group{std::string(getFirstPathElement(meta_.getPfadName(range.getName())))};
    // Level 0 is the usb; its bound is the highest usb of the outermost group on the field's path.
    return range.limitLevel(0, store_.getMaxUsbOf(group));
}

ValidType RuntimeController::contextExists(std::string_view group, std::int32_t index, std::int32_t usb) const {
    // With an empty state and reference, `resolveIndex` hands the index back unchanged.
    return contextExistsAt(group, index, usb, IterationState(), FieldReference());
}

ValidType RuntimeController::contextExistsAt(std::string_view group, std::int32_t index, std::int32_t usb,
                                             const IterationState& state, const FieldReference& reference) const {
    const RtValueStore::UsbOccurrences* occurrences = store_.findUsbOccurrences(group);
    if (occurrences == nullptr) {
        return ValidType::NotSatisfied;
    }
    // For any usb the index is compared as given, without `resolveIndex`. If usb 1 holds the
    // indices 1 and 2 and usb 2 only 1, index 2 is satisfied here but not when usb 2 is asked for.
    if (usb == kAnyIndex) {
        const auto hasIndex = [&](const auto& entry) { return entry.second.contains(index); };
        return satisfiedIf(index == kAnyIndex || std::ranges::any_of(*occurrences, hasIndex));
    }
    const auto entry = occurrences->find(usb);
    return satisfiedIf(entry != occurrences->end() &&
                       (index == kAnyIndex || entry->second.contains(resolveIndex(group, index, state, reference))));
}

// Finds the repetition of `group` whose index field holds the wanted key. The key is the state's
// semantic value for `kSemanticLevel`, or comes from the reference's template for
// `kWildcardIndex`. An ordinary index, or a special one without a source for its key, is returned
// as it is.
std::int32_t RuntimeController::resolveIndex(std::string_view group, std::int32_t index, const IterationState& state,
                                             const FieldReference& reference) const {
    if (index == kSemanticLevel && !state.isEmpty()) {
        return store_.findIndexByIndexFieldValue(group, state.getSemanticValue());
    }
    if (index == kWildcardIndex && !reference.isEmpty()) {
        if (const SemanticIndexSpec key = reference.getSemanticTemplate().resolve(state); !key.isNone()) {
            return store_.findIndexByIndexFieldValue(group, store_.getSemanticText(key));
        }
    }
    return index;
}

// On false the reason has already been logged for the current rule, so the caller only has to
// leave the rule.
bool RuntimeController::checkUsbIndexFields() {
    if (store_.getUsbMapping().hasConflict()) {
        ruleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

std::int32_t RuntimeController::getInstanceCount(std::int32_t level) const {
    // `level` must not be negative, as the cast would make a huge number of it.
    return store_.getMaxLevelIndex(static_cast<std::size_t>(level));
}

}  // namespace tolvarrules_54_0
