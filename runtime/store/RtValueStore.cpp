/*
 * Stores the values of a block and keeps, with each insertion, the side records that later
 * questions are answered from: maxima, occurrences, index prefixes, group keys and the hash
 * filter. Lookups first turn a semantic index into a plain repetition index and then search the
 * table. Faults are kept twice, under internal identifiers for the rules and under external ones
 * for the results. Delivered values have to be inserted before default keys are added and
 * delivered faults are registered, since both steps build on what the insertions recorded.
 */
#include "runtime/store/RtValueStore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/interfaces/meta/IMetaEntity.h"
#include "runtime/store/ValidierungsParameter.h"
#include "runtime/values/ElementPath.h"

namespace tolvarrules_54_0 {
namespace {

/// Enough for a typical block to be stored without rehashing, and for most absent values to meet an empty bucket.
constexpr std::size_t kInitialBuckets = 64;

// Getters return references, so an absent value needs a text that outlives the call.
const std::string& noWert() {
    static const std::string kEmpty;
    return kEmpty;
}

// Returns the zero-based position of the first wildcard: 1 for {2, wildcard, 1}. Without a
// wildcard there is no level that the key could choose, hence the exception.
std::size_t wildcardPosition(const RtInternalIdentifier& identifier) {
    const Indices& indices = identifier.getIndices();
    const auto wildcard = std::ranges::find(indices, kWildcardIndex);
    if (wildcard == indices.end()) {
        throw std::invalid_argument("Internal error: the identifier <" + identifier.getName() +
                                    "> has no level for a semantic index.");
    }
    return static_cast<std::size_t>(wildcard - indices.begin());
}

/// The indices of the containers above a group: 1 where a container cannot repeat, else the state's index.
Indices groupPrefixAtState(const Indices& groupMaxIndices, std::span<const std::int32_t> stateIndices) {
    // The last maximum belongs to the group itself and is not looked at. With maxima {1, 5, 9} and
    // state {0, 2, 4}, level 1 gives 1 because its container cannot repeat, and level 2 gives the
    // state's 4, so the prefix is {1, 4}. `level` indexes the state directly since the usb stands
    // at its front, but the maxima at `level - 1`.
    Indices prefix;
    for (std::size_t level = 1; level < groupMaxIndices.size(); ++level) {
        if (groupMaxIndices[level - 1] == 1) {
            prefix.push_back(1);
        } else if (level < stateIndices.size()) {
            prefix.push_back(stateIndices[level]);
        } else {
            throw std::invalid_argument("Internal error: the iteration state does not reach the semantic level.");
        }
    }
    return prefix;
}

}  // namespace

// `values_` takes its nodes from `valueNodes_`, so the buffer must be declared, and thereby
// constructed, before it.
RtValueStore::RtValueStore(const IMetaDataValidierung& meta, const ValidierungsParameter& parameters,
                           const Darstellung& darstellung)
    : meta_(meta),
      parameters_(parameters),
      darstellung_(darstellung),
      values_(kInitialBuckets, &valueNodes_),
      usbMapping_(meta),
      indexFieldTable_(meta) {}

const IApplikationsBed* RtValueStore::findApplikationsbedingung(std::string_view name) const {
    const auto entry = applikationsbedingungen_.find(name);
    return entry != applikationsbedingungen_.end() ? entry->second : nullptr;
}

void RtValueStore::addUnmodelledField(const IIdentifier& identifier) {
    unmodelledFields_.try_emplace(identifier.getName(), identifier);
}

// Looks up the model data for callers that do not have it, then hands over to the overload that
// stores. If the name is neither a field's unique name nor a container, nothing has been recorded
// yet when the exception is thrown.
void RtValueStore::insertWert(RtInternalIdentifier identifier, std::string original, std::string converted) {
    const std::string& name = identifier.getName();
    const std::optional<FeldEckdaten> found = meta_.findFeldEckdaten(name);
    // A field goes by its unique name here, not by its path.
    const bool isFeld = found && found->uniqueName == name;
    if (!isFeld && !meta_.isContainer(name)) {
        throw std::invalid_argument("The model has neither a field nor a container <" + name + ">.");
    }
    // Model data found under a name other than the unique name is dropped, so that the entry is
    // treated as a container.
    insertWert(std::move(identifier), std::move(original), std::move(converted),
               isFeld ? found : std::optional<FeldEckdaten>());
}

// All records are made from the identifier and the converted text before these are moved into the
// table. `pfadName` may point into the identifier's name or into `feld`, so it must not be used
// after the move.
void RtValueStore::insertWert(RtInternalIdentifier&& identifier, std::string&& original, std::string&& converted,
                              const std::optional<FeldEckdaten>& feld) {
    // A container is no index field.
    const std::string_view pfadName = pfadOf(identifier, feld);
    const std::int32_t maxUsb = feld ? feld->maxUsb : meta_.getMaxUSB(pfadName);
    indexFieldTable_.recordValue(identifier, converted, pfadName, feld && feld->indexField);
    raiseMaxima(identifier, feld.has_value(), maxUsb != kNoUsb);
    recordOccurrence(identifier, pfadName);
    indexPrefixRegistry_.record(identifier);
    // `findStored` trusts a negative answer of the filter, so a value whose hash is not added here
    // could be missed although it is in the table.
    storedHashes_.add(hashRtInternalIdentifier(identifier));
    // If the identifier is present already, `try_emplace` leaves the stored value untouched.
    values_.try_emplace(std::move(identifier), Wert{std::move(original), std::move(converted)});
}

// A field's last index is its own and not that of a container, so it is counted apart. A field
// with indices {2, 3, 1} raises the level maxima to at least 2 and 3 and the inner maximum to at
// least 1; a container with the same indices raises three levels.
void RtValueStore::raiseMaxima(const RtInternalIdentifier& identifier, bool isFeld, bool inUsb) {
    const Indices& indices = identifier.getIndices();
    std::size_t containerLevels = indices.size();
    if (isFeld) {
        // `getLastIndex` throws for empty indices, so the unsigned decrement below cannot wrap
        // around.
        maxInnerIndex_ = std::max(maxInnerIndex_, identifier.getLastIndex());
        --containerLevels;
    }
    // New levels start at 1, the same value that `getMaxLevelIndex` gives for levels not recorded.
    if (levelMaxima_.size() < containerLevels) {
        levelMaxima_.resize(containerLevels, 1);
    }
    for (std::size_t position = 0; position < containerLevels; ++position) {
        levelMaxima_[position] = std::max(levelMaxima_[position], indices[position]);
    }
    maxUsb_ = std::max(maxUsb_, identifier.getUsb());
    usesUsb_ = usesUsb_ || inUsb;
}

// Enters the first index of the identifier under its top-level element and usb. The set keeps each
// index once, however many values lie in the same occurrence.
void RtValueStore::recordOccurrence(const RtInternalIdentifier& identifier, std::string_view pfadName) {
    const std::int32_t index = identifier.getFirstIndex();
    const std::int32_t usb = identifier.getUsb();
    const std::string_view topLevelName = getFirstPathElement(pfadName);
    // Compares the text and not the pointer, because `topLevelName` is a view into the path at
    // hand.
    if (lastOccurrence_.topLevelName != nullptr && *lastOccurrence_.topLevelName == topLevelName &&
        lastOccurrence_.usb == usb && lastOccurrence_.index == index) {
        return;
    }
    // Searched first, so that only a new name is copied.
    auto entry = occurrences_.find(topLevelName);
    if (entry == occurrences_.end()) {
        entry = occurrences_.try_emplace(std::string(topLevelName)).first;
    }
    // `operator[]` creates the usb entry on first use, so a new name never stays without a usb.
    entry->second[usb].insert(index);
    // Points to the key inside the map, not to the caller's path, which may be gone by the next
    // call. This needs keys that keep their address when entries are added.
    lastOccurrence_ = {.topLevelName = &entry->first, .usb = usb, .index = index};
}

// The default key is in internal form already: it is stored as it is for the converted value, and
// converted to display form to serve as the original. It passes through `insertWert` like a
// delivered value, so it counts in all records too.
void RtValueStore::insertSValues() {
    for (const RtInternalIdentifier& identifier : indexFieldTable_.collectMissingKeyIdentifiers()) {
        const IFormatDefinition& format = *meta_.getFormatDefinition(identifier.getName());
        const std::string& sValue = getProperty(format, KEY_SValue);
        insertWert(identifier,
                   format.convert(sValue, darstellung_, /*toDisplay=*/true, parameters_.steuernummerDefinition),
                   sValue);
    }
}

void RtValueStore::addExternalIdentifier(const IIdentifier& identifier) {
    faultyExternalIdentifiers_.emplace(identifier);
}

// The usb can be translated only after the name, since `toInternalUsb` takes an internal
// identifier. Marking changes only the internal records, so the set being iterated stays as it is.
void RtValueStore::registerExternalIdentifiers() {
    for (const RtExternalIdentifier& external : faultyExternalIdentifiers_) {
        RtInternalIdentifier identifier = toInternalIdentifier(external, meta_);
        identifier.setUsb(usbMapping_.toInternalUsb(identifier));
        markFaulty(identifier);
    }
}

void RtValueStore::addInternalIdentifier(const RtInternalIdentifier& identifier) {
    // Faults are looked up by resolved indices. But all missing keys resolve alike, and one must not spoil the others.
    const RtInternalIdentifier resolved = normalizeIdentifier(identifier);
    markFaulty(isKeyMissing(resolved) ? identifier : resolved);
    // The external form is made from the resolved identifier even when the key is missing.
    faultyExternalIdentifiers_.insert(toExternalIdentifier(resolved));
}

// Marks the occurrence and then each container around it. A field at "/A/B/F" with indices {1, 2,
// 1} marks "/A/B" with {1, 2} and then "/A" with {1}, where the walk ends. Inserting the instance
// first keeps the rule that `isFaulty` relies on: no container is marked without a faulty
// instance.
void RtValueStore::markFaulty(const RtInternalIdentifier& identifier) {
    faultyInstances_.insert(identifier);
    auto container = parentContainerIdentifier(identifier, meta_.getPfadName(identifier.getName()));
    // A container that is already marked has all its ancestors marked too.
    while (container && faultyContainers_.insert(*container).second) {
        // A container is named by its path, so its name serves for the next step without asking
        // the model.
        container = parentContainerIdentifier(*container, container->getName());
    }
    if (meta_.isIndexField(identifier.getName())) {
        indexFieldTable_.addFaultyPrefix(identifier);
    }
}

const RtValueStore::Wert* RtValueStore::findWertByKey(const RtInternalIdentifier& identifier) const {
    return findStored(normalizeIdentifier(identifier));
}

// The column is applied to the converted value, not to the delivered one. The text returned then
// belongs to the model instead of the store.
const std::string& RtValueStore::getWert(const RtInternalIdentifier& identifier) const {
    const Wert* wert = findWert(identifier);
    if (wert == nullptr) {
        return noWert();
    }
    if (identifier.getColumn().empty()) {
        return wert->converted;
    }
    return lookupEnumerationColumn(meta_, identifier.getName(), wert->converted, identifier.getColumn());
}

const std::string& RtValueStore::getOriginalWert(const RtInternalIdentifier& identifier) const {
    const Wert* wert = findWert(identifier);
    return wert != nullptr ? wert->original : noWert();
}

// The source of the key may have a semantic index of its own; `getWert` then resolves that one
// first, through `normalizeIdentifier` and back to here. An absent source gives an empty key.
std::string RtValueStore::getSemanticText(const SemanticIndexSpec& spec) const {
    const RtInternalIdentifier* keySource = spec.getIdentifier();
    return keySource != nullptr ? getWert(*keySource) : spec.getText();
}

// Suppose the indices are {2, wildcard, 1} and the key belongs to repetition 3 of the group below
// index 2. The position is then 1, the prefix {2}, and the result {2, 3, 1}. Indices after the
// wildcard stay as they are. The result has no semantic index, so normalizing it again just copies
// it.
RtInternalIdentifier RtValueStore::normalizeIdentifier(const RtInternalIdentifier& identifier) const {
    if (identifier.getSemanticIndexSpec().isNone()) {
        return identifier;
    }
    const std::string key = getSemanticText(identifier.getSemanticIndexSpec());
    const std::size_t position = wildcardPosition(identifier);
    const Indices prefix = sliceIndices(identifier.getIndices(), 0, position);
    return replaceIndex(identifier, position,
                        indexFieldTable_.findIndex(groupPathAt(identifier, position), prefix, key));
}

std::string_view RtValueStore::groupPathAt(const RtInternalIdentifier& identifier, std::size_t position) const {
    return pathPrefix(meta_.getPfadName(identifier.getName()), position);
}

// A top-level element has no containers above it, hence the empty prefix.
std::int32_t RtValueStore::findIndexByIndexFieldValue(std::string_view name, std::string_view key) const {
    return indexFieldTable_.findIndex(withLeadingSlash(name), {}, key);
}

std::vector<std::string> RtValueStore::collectSemanticCandidates(std::span<const std::string> groupPaths,
                                                                 std::span<const std::int32_t> stateIndices) const {
    // The set merges keys that occur in several groups and puts them in ascending order.
    std::set<std::string> candidates;
    for (const std::string& groupPath : groupPaths) {
        const Indices prefix = groupPrefixAtState(meta_.getContainerMaxIndices(groupPath), stateIndices);
        // A group without recorded keys at this prefix adds nothing and is no error.
        if (const IndexFieldTable::KeyValues* keys = indexFieldTable_.keyValues(groupPath, prefix)) {
            for (const auto& [key, repetition] : *keys) {
                candidates.insert(key);
            }
        }
    }
    return {candidates.begin(), candidates.end()};
}

// Only the first index field of the group is used. The indices are kept up to and including the
// wildcard, and a 1 is added as the field's own index: {2, wildcard, 4} becomes {2, wildcard, 1}.
// The identifier's usb is not taken over; the result has `kNoUsb`.
RtInternalIdentifier RtValueStore::indexFieldIdentifierOf(const RtInternalIdentifier& identifier) const {
    const std::size_t position = wildcardPosition(identifier);
    const std::string_view groupPath = groupPathAt(identifier, position);
    const FelderListe& indexFields = meta_.getIndexFields(groupPath);
    if (indexFields.empty()) {
        throw std::invalid_argument("Internal error: the group <" + std::string(groupPath) + "> has no index field.");
    }
    Indices indices = sliceIndices(identifier.getIndices(), 0, position + 1);
    indices.push_back(1);
    return {getProperty(*indexFields.front(), KEY_UniqueName), std::move(indices), kNoUsb, std::string(),
            identifier.getSemanticIndexSpec()};
}

// Adds pointers to the elements of the store's own set, which is why they are valid no longer than
// the store.
void RtValueStore::collectExternalIdentifiers(IdentifierSet& target) const {
    for (const RtExternalIdentifier& identifier : faultyExternalIdentifiers_) {
        target.insert(&identifier);
    }
}

// Resolved first, because both the indices and the usb translation are to refer to the actual
// repetition and not to the wildcard.
RtExternalIdentifier RtValueStore::toExternalIdentifier(const RtInternalIdentifier& identifier) const {
    const RtInternalIdentifier resolved = normalizeIdentifier(identifier);
    return {meta_.getPfadName(resolved.getName()), resolved.getIndices(), usbMapping_.toExternalUsb(resolved)};
}

std::int32_t RtValueStore::getUsbCount() const {
    if (!usesUsb_) {
        return 0;
    }
    // Without usb index fields in the model the largest stored usb serves as the count; otherwise
    // the mapping knows the number.
    return meta_.getUsbIndexFeldNamen().empty() ? maxUsb_ : usbMapping_.getUsbNumberCount();
}

// Counts distinct indices and not the largest one: an element present with indices 1 and 4 occurs
// twice.
std::int32_t RtValueStore::getOccurrenceCount(std::string_view name, std::int32_t usb) const {
    const UsbOccurrences* occurrences = findUsbOccurrences(name);
    if (occurrences == nullptr) {
        return 0;
    }
    const auto indices = occurrences->find(usb);
    return indices != occurrences->end() ? static_cast<std::int32_t>(indices->second.size()) : 0;
}

const RtValueStore::UsbOccurrences* RtValueStore::findUsbOccurrences(std::string_view name) const {
    const auto entry = occurrences_.find(name);
    return entry != occurrences_.end() ? &entry->second : nullptr;
}

std::int32_t RtValueStore::getMaxUsbOf(std::span<const std::string> names) const {
    std::int32_t maxUsb = 0;
    for (const std::string& name : names) {
        // A name is entered together with its first usb, so its map is never empty.
        if (const UsbOccurrences* occurrences = findUsbOccurrences(name)) {
            // The map is ordered by usb, so its last entry has the largest.
            maxUsb = std::max(maxUsb, occurrences->rbegin()->first);
        }
    }
    return maxUsb;
}

}  // namespace tolvarrules_54_0
