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
    return pool != nullptr ? pool->intern(feld) : QOVIdentifier(feld);
}

}  // namespace

void shareKeys(WerteMap& werte, IdentifierPool& pool) {
    for (auto position = werte.begin(); position != werte.end();) {
        const QOVIdentifier& shared = pool.intern(position->first);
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

const QOVIdentifier& IdentifierPool::intern(const rt::IIdentifier& feld) {
    const auto isFeld = [&feld](const Entry& entry) { return entry.identifier.equals(feld); };
    const auto findOrAdd = [this, &feld]() -> const Entry& {
        auto position = entries_.lower_bound(feld);
        if (position == entries_.end() || EntryOrder()(feld, *position)) {
            position = entries_.emplace_hint(position, Entry{QOVIdentifier(feld)});
        }
        return *position;
    };
    return chain_.next(isFeld, findOrAdd).identifier;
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
