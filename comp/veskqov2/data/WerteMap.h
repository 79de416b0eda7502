#pragma once

#include <map>
#include <set>
#include <string>

#include "comp/veskqov2/data/QOVIdentifier.h"

namespace vesk::qov2 {

/// One text per field occurrence.
using WerteMap = std::map<QOVIdentifier, std::string, IdentifierOrder>;

using IdentifierPool = std::set<QOVIdentifier, IdentifierOrder>;

/// Swaps each key for the equal one of `pool`, which gains those that it lacks. Invalidates the iterators of `werte`.
void shareKeys(WerteMap& werte, IdentifierPool& pool);

// The next two throw `std::invalid_argument` for an identifier without any index.

/// The text of an occurrence; null when there is none.
const std::string* lookUpWert(const WerteMap& werte, const rt::IIdentifier& feld);

/// Stores or replaces the text of an occurrence.
void assignWert(WerteMap& werte, const rt::IIdentifier& feld, std::string wert);

/// Walks a `WerteMap`, which must outlive it and stay unchanged meanwhile. All `Interfaces` share the one position.
template <typename... Interfaces>
class WerteIterator final : public Interfaces... {
public:
    WerteIterator(WerteMap::const_iterator position, WerteMap::const_iterator end) : position_(position), end_(end) {}
    explicit WerteIterator(const WerteMap& werte) : WerteIterator(werte.begin(), werte.end()) {}

    bool hasNext() const override { return position_ != end_; }
    void next() override { ++position_; }
    const QOVIdentifier* getIdentifier() const override { return &position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    WerteMap::const_iterator position_;
    WerteMap::const_iterator end_;
};

}  // namespace vesk::qov2
