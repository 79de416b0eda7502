#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

/// The occurrence under which the payload reader stores a value. It never has a usb number.
class QXMLIdentifierImpl final : public IIdentifier {
public:
    QXMLIdentifierImpl(std::string name, Indices indices) : name_(std::move(name)), indices_(std::move(indices)) {}
    explicit QXMLIdentifierImpl(const IIdentifier& other) : QXMLIdentifierImpl(other.getName(), other.getIndices()) {}

    const std::string& getName() const override { return name_; }
    const Indices& getIndices() const override { return indices_; }
    std::int32_t getUsb() const override { return kNoUsb; }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<QXMLIdentifierImpl>(*this); }

    /// Goes down to occurrence `index` of a child element.
    void pushLevel(std::string_view element, std::int32_t index) {
        name_.append(1, '/').append(element);
        indices_.push_back(index);
    }
    /// Undoes the latest `pushLevel`.
    void popLevel() {
        name_.resize(name_.rfind('/'));
        indices_.pop_back();
    }

    bool operator==(const QXMLIdentifierImpl& other) const {
        return name_ == other.name_ && indices_ == other.indices_;
    }
    /// Orders by name, then by the indices that both have.
    bool operator<(const QXMLIdentifierImpl& other) const {
        if (name_ != other.name_) {
            return name_ < other.name_;
        }
        const auto [mine, theirs] = std::ranges::mismatch(indices_, other.indices_);
        return mine != indices_.end() && theirs != other.indices_.end() && *mine < *theirs;
    }

private:
    std::string name_;
    Indices indices_;
};

}  // namespace tolvarrules_54_0
