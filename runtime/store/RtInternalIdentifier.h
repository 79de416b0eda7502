#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/interfaces/data/IIdentifier.h"
#include "runtime/store/IndexVector.h"
#include "runtime/store/SemanticIndexSpec.h"

namespace tolvarrules_54_0 {

class IMetaDataValidierung;

/// Names one occurrence of a field or container inside the runtime. A value; it carries its hash, so that looking it
/// up is cheap. The column takes no part in equality, order or hash.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb);
    RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb, std::string column,
                         SemanticIndexSpec semanticIndex);
    /// `fullIndices` has the usb first. Throws `std::invalid_argument` when it is empty.
    RtInternalIdentifier(std::string name, std::span<const std::int32_t> fullIndices, std::string column,
                         SemanticIndexSpec semanticIndex);

    /// The unique name of a field, or the path of a container.
    const std::string& getName() const { return name_; }
    /// One index per path element; the last is the occurrence's own.
    const Indices& getIndices() const { return indices_; }
    std::int32_t getUsb() const { return usb_; }
    /// Chooses the repetition at the level that holds `kWildcardIndex`.
    const SemanticIndexSpec& getSemanticIndexSpec() const { return semanticIndex_; }
    /// The enumeration column through which the value is read; empty for the value itself.
    const std::string& getColumn() const { return column_; }

    /// Both throw `std::invalid_argument` for an identifier without indices.
    std::int32_t getFirstIndex() const;
    std::int32_t getLastIndex() const;
    /// The usb followed by the indices.
    Indices getFullIndices() const;

    void setUsb(std::int32_t usb);
    void setIndices(Indices indices);

    std::unique_ptr<RtInternalIdentifier> clone() const { return std::make_unique<RtInternalIdentifier>(*this); }

    bool operator==(const RtInternalIdentifier& other) const {
        return hash_ == other.hash_ && usb_ == other.usb_ && name_ == other.name_ && indices_ == other.indices_ &&
               semanticIndex_ == other.semanticIndex_;
    }
    /// Orders by length of the name, number of indices, usb, indices, name and semantic index.
    bool operator<(const RtInternalIdentifier& other) const;

    friend std::uint64_t hashRtInternalIdentifier(const RtInternalIdentifier& identifier) { return identifier.hash_; }

private:
    std::uint64_t computeHash() const;
    const Indices& requireIndices() const;

    std::int32_t usb_;
    Indices indices_;
    std::string name_;
    SemanticIndexSpec semanticIndex_;
    std::string column_;
    std::uint64_t hash_;
};

/// The last part of the hash of an identifier without a semantic index, which most identifiers are.
extern const std::uint64_t kNoSemanticIndexHash;

struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& identifier) const noexcept {
        return hashRtInternalIdentifier(identifier);
    }
};

inline bool isContainerName(const RtInternalIdentifier& identifier) {
    return identifier.getName().starts_with('/');
}

/// Whether resolving the identifier's semantic index found no repetition with its key.
bool isKeyMissing(const RtInternalIdentifier& resolved);

/// Throws `std::invalid_argument`: the identifier lacks an index that an operation needs.
[[noreturn]] void throwTooFewIndices(const RtInternalIdentifier& identifier);

/// Appends the usb and then the indices.
void appendFullIndices(const RtInternalIdentifier& identifier, Indices& target);

/// A copy with another index at `position` and without a semantic index.
/// Throws `std::invalid_argument` when there is no such position.
RtInternalIdentifier replaceIndex(const RtInternalIdentifier& identifier, std::size_t position, std::int32_t value);

/// A container occurrence, seen in parts of an occurrence inside it and of that occurrence's path, which must outlive
/// the view.
struct ContainerView {
    std::string_view path;
    std::int32_t usb;
    std::span<const std::int32_t> indices;

    RtInternalIdentifier toIdentifier() const {
        return {std::string(path), Indices(indices.begin(), indices.end()), usb};
    }
};

/// The container occurrence that holds the occurrence whose path is `path`; none at the top level. It has the path up
/// to the last '/', the same usb, and the indices without the last one, unless there is only one.
/// Throws `std::invalid_argument` when there is one and the identifier has no indices.
std::optional<ContainerView> viewParentContainer(const RtInternalIdentifier& identifier, std::string_view path);

/// The same, as an identifier of its own.
std::optional<RtInternalIdentifier> parentContainerIdentifier(const RtInternalIdentifier& identifier,
                                                              std::string_view path);

/// A delivered occurrence under its internal name. Throws `std::invalid_argument` for a name that the model lacks.
RtInternalIdentifier toInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta);

}  // namespace tolvarrules_54_0
