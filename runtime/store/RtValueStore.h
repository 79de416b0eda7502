#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/interfaces/data/RtExternalIdentifier.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/IApplikationsBed.h"
#include "runtime/store/IndexFieldTable.h"
#include "runtime/store/IndexPrefixRegistry.h"
#include "runtime/store/MetaQueries.h"
#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/UsbMapping.h"

namespace tolvarrules_54_0 {

class Darstellung;
struct ValidierungsParameter;

/// What one check run knows about the values of its block. The formal check fills it; the rules read it.
///
/// For one thread. It owns nothing that it is given by reference. Texts that it returns by reference live as long as
/// the store. An identifier without indices, or with a semantic index but no wildcard level, throws
/// `std::invalid_argument` wherever the missing part is needed.
class RtValueStore {
public:
    struct Wert {
        /// As delivered, in display form.
        std::string original;
        /// In internal form.
        std::string converted;
    };
    /// The indices with which a top-level element is present, by usb.
    using UsbOccurrences = std::map<std::int32_t, std::set<std::int32_t>>;

    RtValueStore(const IMetaDataValidierung& meta, const ValidierungsParameter& parameters,
                 const Darstellung& darstellung);
    RtValueStore(const RtValueStore&) = delete;
    RtValueStore& operator=(const RtValueStore&) = delete;

    const IMetaDataValidierung& getMeta() const { return meta_; }

    void setDaten(const IDaten& daten) { daten_ = &daten; }
    /// Null until it is set.
    const IDaten* getDaten() const { return daten_; }

    void setApplikationsbedingungen(const Applikationsbedingungen& bedingungen) {
        applikationsbedingungen_ = bedingungen;
    }
    /// Null for an unknown name.
    const IApplikationsBed* findApplikationsbedingung(std::string_view name) const;

    /// Notes a delivered name that the model lacks. The first occurrence of each name stays.
    void addUnmodelledField(const IIdentifier& identifier);
    const OrderedStringMap<RtExternalIdentifier>& getUnmodelledFields() const { return unmodelledFields_; }

    /// Stores a value under an identifier with an internal usb, named by its field's unique name or its container's
    /// path. The first value of an identifier stays. Throws `std::invalid_argument` for a name that the model lacks.
    void insertWert(RtInternalIdentifier identifier, std::string original, std::string converted);
    /// As above, for a caller that knows already what the model says about the field, or that the identifier names a
    /// container (`feld` is empty). The caller hands over what is stored, so that it is moved once, straight into the
    /// store.
    void insertWert(RtInternalIdentifier&& identifier, std::string&& original, std::string&& converted,
                    const std::optional<FeldEckdaten>& feld);
    /// After the last delivered value: stores the default key of each group that occurs once and has none.
    void insertSValues();

    /// The path of a value's field, as the model says in `feld`, or that of a container, which is named by its path.
    static std::string_view pfadOf(const RtInternalIdentifier& identifier, const std::optional<FeldEckdaten>& feld) {
        return feld ? std::string_view(feld->pfadName) : std::string_view(identifier.getName());
    }

    /// Notes a delivered occurrence as formally faulty; `isFaulty` knows it after `registerExternalIdentifiers`.
    void addExternalIdentifier(const IIdentifier& identifier);
    /// After the last delivered value: marks all occurrences noted by `addExternalIdentifier`.
    void registerExternalIdentifiers();
    /// Notes and marks an occurrence that a rule reports as formally faulty.
    void addInternalIdentifier(const RtInternalIdentifier& identifier);

    /// The value of the occurrence, with its semantic index resolved and its column ignored; null when absent.
    /// Defined here, since the rules ask it for every occurrence that they look at.
    const Wert* findWert(const RtInternalIdentifier& identifier) const {
        if (!identifier.getSemanticIndexSpec().isNone()) {
            return findWertByKey(identifier);
        }
        return findStored(identifier);
    }
    bool hasWert(const RtInternalIdentifier& identifier) const { return findWert(identifier) != nullptr; }
    /// The converted value, read through the identifier's enumeration column if it has one; empty when absent.
    const std::string& getWert(const RtInternalIdentifier& identifier) const;
    /// The delivered value; empty when absent.
    const std::string& getOriginalWert(const RtInternalIdentifier& identifier) const;

    /// The key of a semantic index: the value of the occurrence it refers to, or its own text.
    std::string getSemanticText(const SemanticIndexSpec& spec) const;
    /// A copy without a semantic index: its wildcard becomes the repetition with that key, or `kNoSuchIndex`.
    RtInternalIdentifier normalizeIdentifier(const RtInternalIdentifier& identifier) const;
    /// The repetition of a top-level element that carries the key, or `kNoSuchIndex`.
    std::int32_t findIndexByIndexFieldValue(std::string_view name, std::string_view key) const;
    /// The distinct keys of the groups at the position of an iteration state (usb first), in ascending order.
    /// Throws `std::invalid_argument` when the state lacks the index of a repeatable level above a group.
    std::vector<std::string> collectSemanticCandidates(std::span<const std::string> groupPaths,
                                                       std::span<const std::int32_t> stateIndices) const;
    /// The index field of the group at the identifier's wildcard level, still with the wildcard and semantic index.
    /// Throws `std::invalid_argument` when the group has none.
    RtInternalIdentifier indexFieldIdentifierOf(const RtInternalIdentifier& identifier) const;

    /// Whether the occurrence itself is marked faulty or, with `includeContainers`, encloses one that is.
    bool isFaulty(const RtInternalIdentifier& identifier, bool includeContainers) const {
        // Most blocks have no fault at all, and the rules ask this for every occurrence that they look at; a search
        // of an empty set is a call all the same. A faulty container always encloses a faulty instance.
        if (!hasFaults()) {
            return false;
        }
        return faultyInstances_.contains(identifier) || (includeContainers && faultyContainers_.contains(identifier));
    }
    /// Whether any occurrence is marked faulty.
    bool hasFaults() const { return !faultyInstances_.empty(); }
    /// Whether the index field is faulty in any repetition of its group at this prefix.
    bool isIndexFieldFaulty(const RtInternalIdentifier& indexField) const {
        return indexFieldTable_.isFaultyPrefix(indexField);
    }
    /// Adds the faulty occurrences as the data names them. They live as long as the store.
    void collectExternalIdentifiers(IdentifierSet& target) const;

    /// The occurrence as the data and the results name it: by path, resolved indices and delivered usb.
    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& identifier) const;

    /// The largest stored index at a level of an iteration: level 0 is the usb, level n the index position n - 1.
    std::int32_t getMaxIndex(std::size_t level) const { return level == 0 ? maxUsb_ : getMaxLevelIndex(level - 1); }
    /// The largest index of a container at this position; at least 1.
    std::int32_t getMaxLevelIndex(std::size_t position) const {
        return position < levelMaxima_.size() ? levelMaxima_[position] : 1;
    }
    /// The largest own index of a field; 0 without fields.
    std::int32_t getMaxInnerIndex() const { return maxInnerIndex_; }
    /// The number of usb repetitions; 0 when no stored value lies in a usb group.
    std::int32_t getUsbCount() const;

    /// How often a top-level element occurs in a usb.
    std::int32_t getOccurrenceCount(std::string_view name, std::int32_t usb) const;
    /// Null when the top-level element is absent.
    const UsbOccurrences* findUsbOccurrences(std::string_view name) const;
    bool hasOccurrences(std::string_view name) const { return findUsbOccurrences(name) != nullptr; }
    /// The largest usb in which one of the top-level elements occurs; at least 0.
    std::int32_t getMaxUsbOf(std::span<const std::string> names) const;

    const IndexPrefixRegistry& getIndexPrefixRegistry() const { return indexPrefixRegistry_; }
    UsbMapping& getUsbMapping() { return usbMapping_; }
    const UsbMapping& getUsbMapping() const { return usbMapping_; }

private:
    static constexpr std::size_t kValueBufferSize = 8 * 1024;

    /// Most of the occurrences that the rules ask about are absent, and a block holds few values: a filter over the
    /// hashes of the stored identifiers answers most of those questions without a search of the table.
    class HashFilter {
    public:
        void add(std::uint64_t hash) { words_[wordOf(hash)] |= bitOf(hash); }
        /// False only for a hash that was never added.
        bool mayContain(std::uint64_t hash) const { return (words_[wordOf(hash)] & bitOf(hash)) != 0; }

    private:
        static constexpr std::size_t kWords = 4;
        static constexpr unsigned kWordBits = 64;
        // The top eight bits of the hash choose one of the 256 bits; they take in every part of the identifier.
        static std::size_t wordOf(std::uint64_t hash) { return (hash >> 62U) % kWords; }
        static std::uint64_t bitOf(std::uint64_t hash) { return std::uint64_t{1} << ((hash >> 56U) % kWordBits); }

        std::array<std::uint64_t, kWords> words_{};
    };

    const Wert* findStored(const RtInternalIdentifier& identifier) const {
        if (!storedHashes_.mayContain(hashRtInternalIdentifier(identifier))) {
            return nullptr;
        }
        const auto entry = values_.find(identifier);
        return entry != values_.end() ? &entry->second : nullptr;
    }
    /// `findWert` for an identifier with a semantic index.
    const Wert* findWertByKey(const RtInternalIdentifier& identifier) const;
    void raiseMaxima(const RtInternalIdentifier& identifier, bool isFeld, bool inUsb);
    void recordOccurrence(const RtInternalIdentifier& identifier, std::string_view pfadName);
    void markFaulty(const RtInternalIdentifier& identifier);
    std::string_view groupPathAt(const RtInternalIdentifier& identifier, std::size_t position) const;

    const IMetaDataValidierung& meta_;
    const ValidierungsParameter& parameters_;
    const Darstellung& darstellung_;
    const IDaten* daten_ = nullptr;
    Applikationsbedingungen applikationsbedingungen_;

    /// The values are never removed before the store ends, so their nodes come from a buffer that the store releases
    /// at once rather than one by one. A typical block fits into the first buffer, which comes from the heap too, so
    /// that a store needs little stack. Declared before the values, so that it outlives them.
    std::pmr::monotonic_buffer_resource valueNodes_{kValueBufferSize};
    std::pmr::unordered_map<RtInternalIdentifier, Wert, RtInternalIdentifierHash> values_;
    HashFilter storedHashes_;
    OrderedStringMap<RtExternalIdentifier> unmodelledFields_;
    std::set<RtInternalIdentifier> faultyInstances_;
    std::set<RtInternalIdentifier> faultyContainers_;
    std::set<RtExternalIdentifier> faultyExternalIdentifiers_;

    /// By the name of the top-level element.
    OrderedStringMap<UsbOccurrences> occurrences_;
    /// The occurrence of a top-level element recorded last. Neighbouring values mostly lie in the same one, which then
    /// need not be sought again.
    struct RecordedOccurrence {
        /// The key in `occurrences_`; null before the first record.
        const std::string* topLevelName = nullptr;
        std::int32_t usb = 0;
        std::int32_t index = 0;
    };
    RecordedOccurrence lastOccurrence_;
    Indices levelMaxima_;
    std::int32_t maxInnerIndex_ = 0;
    std::int32_t maxUsb_ = 0;
    bool usesUsb_ = false;

    UsbMapping usbMapping_;
    IndexFieldTable indexFieldTable_;
    IndexPrefixRegistry indexPrefixRegistry_;
};

}  // namespace tolvarrules_54_0
