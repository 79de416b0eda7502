/*
 * Implements the identity of a value occurrence: its construction, hash and order, and the
 * functions that derive other identifiers from it. The hash is stored with the identifier, so
 * constructors and setters keep it in step with the name, indices, usb and semantic index. Derived
 * identifiers are built as new objects and so get a hash of their own. The helpers for parent
 * containers work on paths, shortening path and indices together by one level.
 */
#include "runtime/store/RtInternalIdentifier.h"

#include <algorithm>
#include <compare>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/KeyHash.h"

namespace tolvarrules_54_0 {

// The extern declaration in the header gives this constant external linkage, although it is
// constexpr. It must stay the value that `computeHash` mixes in for an absent semantic index, or
// equal identifiers would differ in hash.
constexpr std::uint64_t kNoSemanticIndexHash = key_hash::ofNumber(std::uint64_t{0});

namespace {

// Runs while the members are initialized, so the check has to come before the first element is
// read.
std::int32_t usbOf(std::span<const std::int32_t> fullIndices) {
    if (fullIndices.empty()) {
        throw std::invalid_argument("Internal error: the full indices of an identifier must hold its usb.");
    }
    return fullIndices.front();
}

}  // namespace

// `hash_` is declared last among the members, so `computeHash` runs when all the parts it reads
// are initialized.
RtInternalIdentifier::RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)), hash_(computeHash()) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb, std::string column,
                                           SemanticIndexSpec semanticIndex)
    : usb_(usb),
      indices_(std::move(indices)),
      name_(std::move(name)),
      semanticIndex_(std::move(semanticIndex)),
      column_(std::move(column)),
      hash_(computeHash()) {}

// `usb_` is declared before `indices_`, so `usbOf` rejects an empty span before `begin() + 1` is
// formed. The full indices {2, 1, 3} give usb 2 and indices {1, 3}.
RtInternalIdentifier::RtInternalIdentifier(std::string name, std::span<const std::int32_t> fullIndices,
                                           std::string column, SemanticIndexSpec semanticIndex)
    : usb_(usbOf(fullIndices)),
      indices_(fullIndices.begin() + 1, fullIndices.end()),
      name_(std::move(name)),
      semanticIndex_(std::move(semanticIndex)),
      column_(std::move(column)),
      hash_(computeHash()) {}

std::int32_t RtInternalIdentifier::getFirstIndex() const {
    return requireIndices().front();
}

std::int32_t RtInternalIdentifier::getLastIndex() const {
    return requireIndices().back();
}

Indices RtInternalIdentifier::getFullIndices() const {
    Indices fullIndices;
    fullIndices.reserve(indices_.size() + 1);
    appendFullIndices(*this, fullIndices);
    return fullIndices;
}

// The usb is part of the hash, so a change without recomputing would make equal identifiers
// compare unequal.
void RtInternalIdentifier::setUsb(std::int32_t usb) {
    if (usb != usb_) {
        usb_ = usb;
        hash_ = computeHash();
    }
}

void RtInternalIdentifier::setIndices(Indices indices) {
    indices_ = std::move(indices);
    hash_ = computeHash();
}

// The cheap numbers are compared before the texts, so this is no alphabetical order: "B2" sorts
// before "A10", being shorter. The key holds references to indices and name, so comparing copies
// neither.
bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
    using Key = std::tuple<std::size_t, std::size_t, std::int32_t, const Indices&, const std::string&>;
    const auto key = [](const RtInternalIdentifier& identifier) {
        return Key(identifier.name_.size(), identifier.indices_.size(), identifier.usb_, identifier.indices_,
                   identifier.name_);
    };
    const auto order = key(*this) <=> key(other);
    return std::is_eq(order) ? semanticIndex_ < other.semanticIndex_ : std::is_lt(order);
}

// Each step mixes the next part into the seed, and the order of the steps affects the result. The
// column is left out because `operator==` ignores it.
std::uint64_t RtInternalIdentifier::computeHash() const {
    std::uint64_t seed = key_hash::combine(0, key_hash::ofText(name_));
    seed = key_hash::combine(seed, hashIndexVector(indices_));
    seed = key_hash::combine(seed, key_hash::ofNumber(usb_));
    const std::uint64_t semanticHash =
        semanticIndex_.isNone() ? kNoSemanticIndexHash : key_hash::ofNumber(hashSemanticIndexSpec(semanticIndex_));
    return key_hash::combine(seed, semanticHash);
}

const Indices& RtInternalIdentifier::requireIndices() const {
    if (indices_.empty()) {
        throwTooFewIndices(*this);
    }
    return indices_;
}

// Looks for the marker that `RtValueStore::normalizeIdentifier` puts in place of the wildcard, so
// it tells something only about an identifier that has been resolved.
bool isKeyMissing(const RtInternalIdentifier& resolved) {
    return std::ranges::find(resolved.getIndices(), kNoSuchIndex) != resolved.getIndices().end();
}

void throwTooFewIndices(const RtInternalIdentifier& identifier) {
    throw std::invalid_argument("Internal error: the identifier <" + identifier.getName() + "> has too few indices.");
}

void appendFullIndices(const RtInternalIdentifier& identifier, Indices& target) {
    target.push_back(identifier.getUsb());
    target.insert(target.end(), identifier.getIndices().begin(), identifier.getIndices().end());
}

// Works on a copy of the indices and keeps name, usb and column. The position counts from zero,
// without the usb: position 1 with value 5 turns {2, 7, 1} into {2, 5, 1}.
RtInternalIdentifier replaceIndex(const RtInternalIdentifier& identifier, std::size_t position, std::int32_t value) {
    Indices indices = identifier.getIndices();
    if (position >= indices.size()) {
        throwTooFewIndices(identifier);
    }
    indices[position] = value;
    return {identifier.getName(), std::move(indices), identifier.getUsb(), identifier.getColumn(), SemanticIndexSpec()};
}

// For "/A/B" with indices {1, 3} the parent is "/A" with {1}. For "/A" the last '/' is at 0, so
// the parent path is empty and there is no container above.
std::optional<ContainerView> viewParentContainer(const RtInternalIdentifier& identifier, std::string_view path) {
    const std::string_view parent = path.substr(0, path.rfind('/'));
    if (parent.empty()) {
        return std::nullopt;
    }
    const std::span<const std::int32_t> indices = identifier.getIndices();
    if (indices.empty()) {
        throwTooFewIndices(identifier);
    }
    // A single index is kept, so a parent view is never without indices.
    return ContainerView{parent, identifier.getUsb(), indices.size() > 1 ? indices.first(indices.size() - 1) : indices};
}

std::optional<RtInternalIdentifier> parentContainerIdentifier(const RtInternalIdentifier& identifier,
                                                              std::string_view path) {
    const std::optional<ContainerView> parent = viewParentContainer(identifier, path);
    if (!parent) {
        return std::nullopt;
    }
    return parent->toIdentifier();
}

// The usb is taken over unchanged. A caller that needs the internal numbering sets it afterwards,
// as `RtValueStore::registerExternalIdentifiers` does.
RtInternalIdentifier toInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
    return {meta.getUniqueName(identifier.getName()), identifier.getIndices(), identifier.getUsb()};
}

}  // namespace tolvarrules_54_0
