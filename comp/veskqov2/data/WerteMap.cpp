#include "comp/veskqov2/data/WerteMap.h"

#include <utility>

namespace vesk::qov2 {
namespace {

/// The entry of `feld`, and true; or, when there is none, where it would go, and false.
std::pair<WerteMap::iterator, bool> findEntry(WerteMap& werte, const rt::IIdentifier& feld) {
    requireIndices(feld);
    const auto position = werte.lower_bound(feld);
    return {position, position != werte.end() && !IdentifierOrder()(feld, position->first)};
}

QOVIdentifier makeKey(const rt::IIdentifier& feld, IdentifierPool* pool) {
    return pool != nullptr ? internIdentifier(*pool, feld) : QOVIdentifier(feld);
}

}  // namespace

void shareKeys(WerteMap& werte, IdentifierPool& pool) {
    for (auto position = werte.begin(); position != werte.end();) {
        const QOVIdentifier& shared = *pool.insert(position->first).first;
        auto entry = werte.extract(position++);
        entry.key() = shared;
        werte.insert(position, std::move(entry));
    }
}

const std::string* lookUpWert(const WerteMap& werte, const rt::IIdentifier& feld) {
    requireIndices(feld);
    const auto found = werte.find(feld);
    return found != werte.end() ? &found->second : nullptr;
}

const QOVIdentifier& internIdentifier(IdentifierPool& pool, const rt::IIdentifier& feld) {
    auto position = pool.lower_bound(feld);
    if (position == pool.end() || IdentifierOrder()(feld, *position)) {
        position = pool.emplace_hint(position, feld);
    }
    return *position;
}

void assignWert(WerteMap& werte, const rt::IIdentifier& feld, std::string wert, IdentifierPool* pool) {
    if (const auto [position, found] = findEntry(werte, feld); found) {
        position->second = std::move(wert);
    } else {
        werte.emplace_hint(position, makeKey(feld, pool), std::move(wert));
    }
}

bool insertWert(WerteMap& werte, const rt::IIdentifier& feld, std::string wert, IdentifierPool* pool) {
    const auto [position, found] = findEntry(werte, feld);
    if (!found) {
        werte.emplace_hint(position, makeKey(feld, pool), std::move(wert));
    }
    return !found;
}

}  // namespace vesk::qov2
