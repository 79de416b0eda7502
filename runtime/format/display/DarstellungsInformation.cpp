/*
 * Keeps display settings in a map of maps, by key and then sub-key, with findWert as the one
 * lookup, to which getWert adds a text for absent entries.
 */
#include "runtime/format/display/DarstellungsInformation.h"

#include <stdexcept>

namespace tolvarrules_54_0 {

void DarstellungsInformation::setWert(std::string_view key, std::string_view subKey, std::string_view wert) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(wert) + "')");
    }
    // Creates group and entry when they are new; a refused key never gets here, so it leaves the
    // store unchanged.
    werte_[std::string(key)][std::string(subKey)] = wert;
}

const std::string& DarstellungsInformation::getWert(std::string_view key, std::string_view subKey) const {
    // Static, so that a reference to it can be returned.
    static const std::string kAbsent(kNull);
    const std::string* wert = findWert(key, subKey);
    return wert != nullptr ? *wert : kAbsent;
}

const std::string* DarstellungsInformation::findWert(std::string_view key, std::string_view subKey) const {
    // The transparent std::less<> finds a string_view without building a string.
    const auto group = werte_.find(key);
    if (group == werte_.end()) {
        return nullptr;
    }
    const auto entry = group->second.find(subKey);
    return entry != group->second.end() ? &entry->second : nullptr;
}

}  // namespace tolvarrules_54_0
