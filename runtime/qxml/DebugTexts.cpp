/*
 * Builds the debug lines of the payload reader from identifiers alone. Each field becomes an
 * indexed path that pairs the levels of its name with its indices, and the paths are listed in the
 * XML text of one test case. A failure on the way becomes the text instead, except for lack of
 * memory.
 */
#include "runtime/qxml/DebugTexts.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <vector>

#include "runtime/interfaces/data/IndexedPath.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

namespace {

/// The index that level `position` of a path of `levels` shows. Just two indices belong to its two ends.
std::optional<std::int32_t> indexOfLevel(const Indices& indices, std::size_t position, std::size_t levels) {
    // With the indices 1 and 3, a path of four levels shows 1 on the first, 3 on the last and none
    // between. Three or more indices are matched level by level from the front.
    if (indices.size() == 2 && position > 0 && levels >= 2) {
        return position + 1 == levels ? std::optional(indices.back()) : std::nullopt;
    }
    return position < indices.size() ? std::optional(indices[position]) : std::nullopt;
}

std::string identifierText(const IIdentifier& feld) {
    std::vector<std::string> parts = RtString::split(feld.getName(), '/');
    // The empty part before a leading slash would shift the indices by one level.
    if (parts.front().empty()) {
        parts.erase(parts.begin());
    }
    const std::size_t levels = parts.size();
    // More indices than levels add nameless levels, so that no index is lost. The original number
    // of levels is kept for indexOfLevel, which needs to know the real last one.
    parts.resize(std::max(levels, feld.getIndices().size()));

    IndexedPath path(feld.getUsb());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path.append(parts[i], indexOfLevel(feld.getIndices(), i, levels));
    }
    return path.text();
}

std::string composeTestfall(const IDaten& daten, const std::string& art, const std::string& version) {
    std::string text = "Ergebnis des QXML-Readers (" + art + "_" + version + "): ";
    text += R"(<Testfall aktiv="ja" nr="0" beschreibung="Datenartversion laut QXML-Reader: )" + art + "-" + version;
    text += R"(" methodName="checkAll"><Daten>)";
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        text.append(R"(<Feld name=")").append(identifierText(*it->getIdentifier())).append(R"("/>)");
    }
    return text + "</Daten><Ergebnis></Ergebnis></Testfall>";
}

}  // namespace

std::string describeStoredValue(const IIdentifier& feld) {
    std::vector<std::string> indices;
    for (const std::int32_t index : feld.getIndices()) {
        indices.push_back(std::to_string(index));
    }
    return "Fuege Element '" + feld.getName() + "' mit Indices [" + RtString::join(indices, ',') + "] und Wert hinzu.";
}

std::string describeReadResult(const IDaten& daten, const ISteuerungsInformation& steuerung) {
    try {
        return composeTestfall(daten, steuerung.getArt(), steuerung.getVersion());
    } catch (const std::bad_alloc&) {
        // Composing the replacement text would need memory too.
        throw;
    } catch (const std::exception& e) {
        return std::string("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ") + e.what();
    }
}

}  // namespace tolvarrules_54_0
