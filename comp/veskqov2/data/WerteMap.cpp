#include "comp/veskqov2/data/WerteMap.h"

#include <utility>

namespace vesk::qov2 {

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

void assignWert(WerteMap& werte, const rt::IIdentifier& feld, std::string wert) {
    werte.insert_or_assign(QOVIdentifier(feld), std::move(wert));
}

}  // namespace vesk::qov2
