/*
 * Keeps field values in an ordered map keyed by copies of the callers' identifiers, so name, usb
 * and indices together decide what counts as the same occurrence. Inserts and lookups both convert
 * to that key type first. Iterators walk the live map, while location texts come from the
 * identifier alone, whether or not a value is stored for it.
 */
#include "runtime/interfaces/data/DatenImpl.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/interfaces/data/IndexedPath.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

namespace {

class DatenIteratorImpl : public IDatenIterator {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    explicit DatenIteratorImpl(const Werte& werte) : current_(werte.begin()), end_(werte.end()) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const IIdentifier* getIdentifier() const override { return &current_->first; }
    std::string getWert() const override { return current_->second; }

private:
    Werte::const_iterator current_;
    Werte::const_iterator end_;
};

/// The index that part `position` of `count` shows.
std::optional<std::int32_t> shownIndex(const Indices& indices, std::size_t position, std::size_t count) {
    // With indices {2, 5} and four parts, part 0 shows 2, part 3 shows 5, and the two between show
    // empty brackets.
    if (indices.empty()) {
        return std::nullopt;
    }
    // Equal sizes keep `indices[position]` in range for each part; position 0 needs only the
    // non-empty list ensured above.
    if (position == 0 || indices.size() == count) {
        return indices[position];
    }
    if (position + 1 == count) {
        return indices.back();
    }
    return std::nullopt;
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* feld) const {
    if (feld == nullptr) {
        return {};
    }
    const auto found = werte_.find(RtExternalIdentifier(*feld));
    return found == werte_.end() ? std::string() : found->second;
}

std::string DatenImpl::getPfad(const IIdentifier* feld) const {
    if (feld == nullptr) {
        return {};
    }
    const std::vector<std::string> parts = RtString::split(feld->getName(), '/');
    IndexedPath path(feld->getUsb());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path.append(parts[i], shownIndex(feld->getIndices(), i, parts.size()));
    }
    return path.text();
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
    return std::make_unique<DatenIteratorImpl>(werte_);
}

void DatenImpl::addWert(const IIdentifier& feld, std::string wert) {
    werte_.try_emplace(RtExternalIdentifier(feld), std::move(wert));
}

}  // namespace tolvarrules_54_0
