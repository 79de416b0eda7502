#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/store/RtInternalIdentifier.h"

namespace tolvarrules_54_0 {

/// A map in the order of its texts that a `std::string_view` can search without a copy.
template <typename T>
using OrderedStringMap = std::map<std::string, T, std::less<>>;

/// The values of the index fields of one check run. An index field names the repetition of its group, so the table
/// turns a key into a repetition index. The prefix of a group is the indices of the containers above it.
///
/// An identifier with too few indices for its path throws `std::invalid_argument`.
class IndexFieldTable {
public:
    /// Repetition indices by canonical key.
    using KeyValues = OrderedStringMap<std::int32_t>;

    /// `meta` must outlive the table.
    explicit IndexFieldTable(const IMetaDataValidierung& meta) : meta_(meta) {}

    /// Notes a stored occurrence with its converted value, the path of its name and whether that names an index
    /// field. Of two repetitions with one key, the later one holds.
    void recordValue(const RtInternalIdentifier& identifier, std::string_view wert, std::string_view pfadName,
                     bool indexField);

    /// Null when no key was recorded there.
    const KeyValues* keyValues(std::string_view groupPath, const Indices& prefix) const;
    /// The repetition that carries the key, or `kNoSuchIndex`.
    std::int32_t findIndex(std::string_view groupPath, const Indices& prefix, std::string_view key) const;
    /// The text under which a value is keyed. A number loses its needless zeros: "-007.500" gives "-7.5".
    std::string canonicalKey(std::string_view uniqueName, std::string_view wert) const;

    /// The paths of the index fields of a group and of all groups around it; valid until the missing keys are
    /// collected.
    const std::set<std::string>& indexFieldPathsOf(std::string_view groupPath);
    /// The index fields that take their default: optional ones of a group that occurs once and has no key.
    /// Forgets the group occurrences recorded so far.
    std::set<RtInternalIdentifier> collectMissingKeyIdentifiers();

    /// Notes that an index field is faulty in some repetition of its group at this prefix.
    void addFaultyPrefix(const RtInternalIdentifier& indexField);
    bool isFaultyPrefix(const RtInternalIdentifier& indexField) const;

private:
    void recordGroupOccurrences(const RtInternalIdentifier& identifier, std::string_view path);
    bool hasDefaultKey(const std::string& uniqueName) const;

    const IMetaDataValidierung& meta_;
    /// By group path and prefix.
    OrderedStringMap<std::map<Indices, KeyValues>> keyValues_;
    /// The repetitions present, by index-field path and prefix.
    OrderedStringMap<std::map<Indices, std::set<std::int32_t>>> groupOccurrences_;
    OrderedStringMap<std::set<std::string>> indexFieldPathCache_;
    /// By the unique name of the index field.
    OrderedStringMap<std::set<Indices>> faultyPrefixes_;
};

}  // namespace tolvarrules_54_0
