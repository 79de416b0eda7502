/*
 * Records which key stands in which repetition of a group and looks repetitions up by key. Each
 * stored value passes through `recordValue`: an index field enters its key, and where the model
 * has index fields, each value also marks the repetitions of the groups around it as present. Once
 * all values are recorded, comparing the two tables yields the index fields that take their
 * default. Keys are brought to a canonical text on entry, so a search must use the same form.
 * Faulty index fields are kept apart, by name and prefix.
 */
#include "runtime/store/IndexFieldTable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/interfaces/meta/IMetaEntity.h"
#include "runtime/store/MetaQueries.h"
#include "runtime/values/ElementPath.h"

namespace tolvarrules_54_0 {
namespace {

// The usb is not part of the prefix, as it is taken from the indices alone.
struct GroupPosition {
    Indices prefix;
    std::int32_t repetition;
};

/// Where the identifier lies in the group whose index field has `fieldLevels` path elements.
GroupPosition positionInGroup(const RtInternalIdentifier& identifier, std::size_t fieldLevels) {
    // The last two levels of an index field are its group and the field itself: with 3 levels, {2,
    // 3, 1} gives prefix {2} and repetition 3. A container has one index fewer than its index
    // field, so `fieldLevels - 1` indices are enough.
    const Indices& indices = identifier.getIndices();
    if (fieldLevels < 2 || indices.size() < fieldLevels - 1) {
        throwTooFewIndices(identifier);
    }
    const std::size_t groupLevel = fieldLevels - 2;
    return {sliceIndices(indices, 0, groupLevel), indices[groupLevel]};
}

GroupPosition positionOfIndexField(const RtInternalIdentifier& indexField) {
    return positionInGroup(indexField, indexField.getIndices().size());
}

std::string_view withoutTrailing(std::string_view text, char character) {
    while (text.ends_with(character)) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

void IndexFieldTable::recordValue(const RtInternalIdentifier& identifier, std::string_view wert,
                                  std::string_view pfadName, bool indexField) {
    if (indexField) {
        const GroupPosition position = positionOfIndexField(identifier);
        const std::string groupPath(parentPath(pfadName));
        // All index fields of a group share one map per prefix. The entry made here is also what
        // tells `collectMissingKeyIdentifiers` that a key exists.
        keyValues_[groupPath][position.prefix][canonicalKey(identifier.getName(), wert)] = position.repetition;
    }
    if (meta_.hasIndexFields()) {
        recordGroupOccurrences(identifier, pfadName);
    }
}

void IndexFieldTable::recordGroupOccurrences(const RtInternalIdentifier& identifier, std::string_view path) {
    // A container is itself the group; a field belongs to the one above it. Enclosing groups are
    // marked too, so a value deep inside proves their repetitions as well.
    for (const std::string& indexFieldPath : indexFieldPathsOf(meta_.isContainer(path) ? path : parentPath(path))) {
        const GroupPosition position = positionInGroup(identifier, slashCount(indexFieldPath));
        groupOccurrences_[indexFieldPath][position.prefix].insert(position.repetition);
    }
}

const IndexFieldTable::KeyValues* IndexFieldTable::keyValues(std::string_view groupPath, const Indices& prefix) const {
    const auto group = keyValues_.find(groupPath);
    if (group == keyValues_.end()) {
        return nullptr;
    }
    const auto keys = group->second.find(prefix);
    return keys != group->second.end() ? &keys->second : nullptr;
}

std::int32_t IndexFieldTable::findIndex(std::string_view groupPath, const Indices& prefix, std::string_view key) const {
    const KeyValues* keys = keyValues(groupPath, prefix);
    if (keys == nullptr) {
        return kNoSuchIndex;
    }
    const FelderListe& indexFields = meta_.getIndexFields(groupPath);
    // With a single index field, its type decides how the key is normalised, so "007" finds a
    // numeric 7. With several, the key does not tell which field it belongs to and must already be
    // canonical.
    const auto entry = indexFields.size() == 1
                           ? keys->find(canonicalKey(getProperty(*indexFields.front(), KEY_UniqueName), key))
                           : keys->find(key);
    return entry != keys->end() ? entry->second : kNoSuchIndex;
}

std::string IndexFieldTable::canonicalKey(std::string_view uniqueName, std::string_view wert) const {
    if (wert.empty() || !isNumberField(uniqueName, meta_)) {
        return std::string(wert);
    }
    const std::string_view sign = wert.starts_with('-') ? "-" : "";
    // The search starts behind the sign. For zeros alone it finds nothing, and the minimum turns
    // that into an empty rest instead of an exception from `substr`.
    std::string_view digits = wert.substr(std::min(wert.find_first_not_of('0', sign.size()), wert.size()));
    const char separator = meta_.getDezimaltrenner();
    // Trailing zeros may go only behind a separator: "100" stays, while "7.00" becomes "7." and
    // then "7", if the separator is a point.
    if (digits.find(separator) != std::string_view::npos) {
        digits = withoutTrailing(withoutTrailing(digits, '0'), separator);
    }
    // Nothing left means zero, and the sign is dropped with it, so "-0" and "0" share one key.
    return digits.empty() ? "0" : std::string(sign).append(digits);
}

const std::set<std::string>& IndexFieldTable::indexFieldPathsOf(std::string_view groupPath) {
    if (const auto cached = indexFieldPathCache_.find(groupPath); cached != indexFieldPathCache_.end()) {
        return cached->second;
    }
    std::set<std::string> paths;
    for (std::string_view group = groupPath; !group.empty(); group = parentPath(group)) {
        for (const IMetaFeld* indexField : meta_.getIndexFields(group)) {
            paths.insert(getProperty(*indexField, KEY_PfadName));
        }
    }
    // Later insertions into the map leave references to its elements valid; clearing it ends them.
    return indexFieldPathCache_.emplace(groupPath, std::move(paths)).first->second;
}

// Call it after the values are recorded, since a key that arrives later cannot withdraw an
// identifier already returned.
std::set<RtInternalIdentifier> IndexFieldTable::collectMissingKeyIdentifiers() {
    std::set<RtInternalIdentifier> missing;
    for (const auto& [indexFieldPath, repetitionsByPrefix] : groupOccurrences_) {
        const std::string& name = meta_.getUniqueName(indexFieldPath);
        for (const auto& [prefix, repetitions] : repetitionsByPrefix) {
            // Two repetitions would both get the same default key and could not be told apart. A
            // key from any index field of the group at this prefix also rules the default out.
            if (repetitions.size() == 1 && keyValues(parentPath(indexFieldPath), prefix) == nullptr &&
                hasDefaultKey(name)) {
                // The field's own index is 1: prefix {2} with repetition 3 gives {2, 3, 1}.
                Indices indices = prefix;
                indices.push_back(*repetitions.begin());
                indices.push_back(1);
                missing.emplace(name, std::move(indices), kNoUsb);
            }
        }
    }
    groupOccurrences_.clear();
    indexFieldPathCache_.clear();
    return missing;
}

bool IndexFieldTable::hasDefaultKey(const std::string& uniqueName) const {
    const IFormatDefinition* format = meta_.getFormatDefinition(uniqueName);
    const std::string* sValue = format != nullptr ? findProperty(*format, KEY_SValue) : nullptr;
    return sValue != nullptr && !sValue->empty() && !meta_.isExplicitlyMandatory(uniqueName);
}

void IndexFieldTable::addFaultyPrefix(const RtInternalIdentifier& indexField) {
    // The repetition is dropped, so a fault at {2, 3, 1} also answers for {2, 1, 1}, but not for
    // {4, 3, 1}.
    faultyPrefixes_[indexField.getName()].insert(positionOfIndexField(indexField).prefix);
}

bool IndexFieldTable::isFaultyPrefix(const RtInternalIdentifier& indexField) const {
    const auto prefixes = faultyPrefixes_.find(indexField.getName());
    return prefixes != faultyPrefixes_.end() && prefixes->second.contains(positionOfIndexField(indexField).prefix);
}

}  // namespace tolvarrules_54_0
