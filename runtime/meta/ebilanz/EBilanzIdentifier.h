#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

/// An occurrence under its external name, as data and findings know it. A value.
class EBilanzExternalIdentifier final : public IIdentifier {
public:
    /// `other` may have its name in either form.
    explicit EBilanzExternalIdentifier(const IIdentifier& other);

    const std::string& getName() const override { return name_; }
    const Indices& getIndices() const override { return indices_; }
    std::int32_t getUsb() const override { return usb_; }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<EBilanzExternalIdentifier>(*this); }

    /// Orders by name, then indices, then usb; a proper prefix comes first.
    bool operator<(const EBilanzExternalIdentifier& other) const;

private:
    std::string name_;
    Indices indices_;
    std::int32_t usb_;
};

/// An occurrence under its code name, as model and rules know it. A value.
class EBilanzIdentifier final : public IIdentifier {
public:
    /// `other` may have its name in either form.
    explicit EBilanzIdentifier(const IIdentifier& other);

    const std::string& getName() const override { return name_; }
    const Indices& getIndices() const override { return external_.getIndices(); }
    std::int32_t getUsb() const override { return external_.getUsb(); }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<EBilanzIdentifier>(*this); }

    const EBilanzExternalIdentifier& getExternalIdentifier() const { return external_; }

private:
    std::string name_;
    EBilanzExternalIdentifier external_;
};

/// Owns both forms of the occurrences that one check run meets, so that they can be handed out by reference. Used on
/// the checking thread only.
class EBilanzIdentifierMap {
public:
    /// An `EBilanzIdentifier` is its own answer. Any other answer lives as long as the map.
    const EBilanzIdentifier& getEBilanzIdentifier(const IIdentifier& identifier);
    /// Part of the answer of `getEBilanzIdentifier`, and lives as long.
    const EBilanzExternalIdentifier& getExternalIdentifier(const IIdentifier& identifier) {
        return getEBilanzIdentifier(identifier).getExternalIdentifier();
    }

private:
    std::map<EBilanzExternalIdentifier, EBilanzIdentifier> identifiers_;
};

}  // namespace tolvarrules_54_0
