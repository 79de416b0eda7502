#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

/// The runtime's own value class for a field occurrence as the data and the results see it.
class RtExternalIdentifier final : public IIdentifier {
public:
    RtExternalIdentifier(std::string name, Indices indices, std::int32_t usb)
        : usb_(usb), indices_(std::move(indices)), name_(std::move(name)) {}
    RtExternalIdentifier(std::string name, std::int32_t firstIndex, std::int32_t secondIndex, std::int32_t usb)
        : RtExternalIdentifier(std::move(name), Indices{firstIndex, secondIndex}, usb) {}
    explicit RtExternalIdentifier(const IIdentifier& other)
        : RtExternalIdentifier(other.getName(), other.getIndices(), other.getUsb()) {}

    const std::string& getName() const override { return name_; }
    const Indices& getIndices() const override { return indices_; }
    std::int32_t getUsb() const override { return usb_; }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<RtExternalIdentifier>(*this); }

    void setUsb(std::int32_t usb) { usb_ = usb; }
    void setIndices(Indices indices) { indices_ = std::move(indices); }

    bool operator==(const RtExternalIdentifier& other) const { return key() == other.key(); }
    /// Orders by name, then usb, then indices; a proper prefix comes first.
    bool operator<(const RtExternalIdentifier& other) const { return key() < other.key(); }

private:
    std::tuple<const std::string&, std::int32_t, const Indices&> key() const { return {name_, usb_, indices_}; }

    std::int32_t usb_;
    Indices indices_;
    std::string name_;
};

}  // namespace tolvarrules_54_0
