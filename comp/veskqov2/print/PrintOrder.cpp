#include "comp/veskqov2/print/PrintOrder.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/veskqov2/data/MetaProperties.h"
#include "comp/veskqov2/logging/Log.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/values/ElementPath.h"
#include "util/text/Conversions.h"

namespace vesk::qov2 {
namespace {

/// A container whose occurrences are ordered by the value of an index field.
class Kontext {
public:
    /// `werte` are in print order; a repeated one counts at its first position.
    Kontext(std::string_view containerPfad, std::string indexFeldPfad, const std::vector<std::string>& werte,
            std::string standardwert)
        : indexFeldPfad_(std::move(indexFeldPfad)),
          indexFeldTiefe_(rt::slashCount(indexFeldPfad_)),
          kontextTiefe_(rt::slashCount(containerPfad)),
          standardwert_(std::move(standardwert)) {
        for (const std::string& wert : werte) {
            rangfolge_.try_emplace(wert, ++positions_);
        }
    }

    const std::string& getStandardwert() const { return standardwert_; }

    /// The index field of the container's occurrence that holds `feld`.
    QOVIdentifier getIndexFeld(const QOVIdentifier& feld) const {
        rt::Indices indices = feld.getIndices();
        if (indices.size() < kontextTiefe_) {
            throw std::out_of_range("Das Feld " + feld.getName() + " hat zu wenige Indizes");
        }
        indices.resize(kontextTiefe_);
        indices.resize(indexFeldTiefe_, 1);
        return {indexFeldPfad_, std::move(indices)};
    }

    /// Gives the container its index in print order.
    void renumber(rt::Indices& indices, const std::string& indexWert) const {
        std::int32_t& index = indices.at(kontextTiefe_ - 1);
        const auto found = rangfolge_.find(indexWert);
        // If it kept its index, an occurrence without a position could merge with the one that moves there.
        index = found != rangfolge_.end() ? found->second : positions_ + index;
    }

private:
    std::string indexFeldPfad_;
    std::size_t indexFeldTiefe_;
    std::size_t kontextTiefe_;
    std::map<std::string, std::int32_t> rangfolge_;
    std::int32_t positions_ = 0;
    std::string standardwert_;
};

/// By the container's path.
using Kontexte = std::map<std::string, Kontext, std::less<>>;

bool lessText(const std::string& left, const std::string& right) {
    return left < right;
}

bool lessZahl(const std::string& left, const std::string& right) {
    return util::fromString<std::int32_t>(left) < util::fromString<std::int32_t>(right);
}

/// The values of an index field in print order; nothing for an enumeration that does not list them.
std::optional<std::vector<std::string>> getOrderedWerte(const QOVDaten& block, const rt::IMetaFeld& indexFeld) {
    const std::string& feldtyp = rt::getProperty(indexFeld, rt::KEY_Feldtyp);
    if (feldtyp == "Enumeration") {
        const auto* listed = findIfSet(indexFeld, rt::KEY_EnumerationWerte);
        return listed != nullptr ? std::optional(*listed) : std::nullopt;
    }
    const std::string& pfad = rt::getProperty(indexFeld, rt::KEY_PfadName);
    std::vector<std::string> werte;
    for (const auto& [feld, wert] : block.getWerte()) {
        if (feld.getName() == pfad) {
            werte.push_back(wert);
        }
    }
    std::ranges::stable_sort(werte, feldtyp == "Zahl" ? lessZahl : lessText);
    return werte;
}

void collectKontext(const QOVDaten& block, const std::string& pfad, const rt::IMetaDatenartVZApp& model,
                    Kontexte& kontexte) {
    const rt::IMetaContainer* container = rt::findMetaContainer(model, pfad);
    if (container == nullptr) {
        logError("Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
        return;
    }
    if (const rt::FelderListe* indexFelder = rt::getProperty(*container, rt::KEY_ContainerIndexFields);
        !indexFelder->empty()) {
        const rt::IMetaFeld& indexFeld = *indexFelder->front();
        if (const auto werte = getOrderedWerte(block, indexFeld)) {
            const std::string* standardwert = findIfSet(indexFeld, rt::KEY_SValue);
            kontexte.try_emplace(pfad, pfad, rt::getProperty(indexFeld, rt::KEY_PfadName), *werte,
                                 standardwert != nullptr ? *standardwert : std::string());
        }
    }
    for (const rt::IMetaContainer* child : rt::getProperty(*container, rt::KEY_ContainerListe)) {
        if (child == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer in Kontext ", pfad, " ist NULL.");
        } else {
            collectKontext(block, rt::getProperty(*child, rt::KEY_PfadName), model, kontexte);
        }
    }
}

Kontexte collectKontexte(const QOVDaten& block, const rt::IMetaDatenartVZApp& model) {
    Kontexte kontexte;
    const rt::ContainerListe& containers = rt::getProperty(model, rt::KEY_ContainerListe);
    for (std::size_t i = 0; i < containers.size(); ++i) {
        if (containers[i] == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
        } else {
            collectKontext(block, rt::getProperty(*containers[i], rt::KEY_PfadName), model, kontexte);
        }
    }
    return kontexte;
}

/// The outermost comes first.
std::vector<const Kontext*> findKontexteAround(std::string_view feldPfad, const Kontexte& kontexte) {
    std::vector<const Kontext*> around;
    for (auto end = feldPfad.find('/', 1); end != std::string_view::npos; end = feldPfad.find('/', end + 1)) {
        if (const auto found = kontexte.find(feldPfad.substr(0, end)); found != kontexte.end()) {
            around.push_back(&found->second);
        }
    }
    return around;
}

void addIndexStandardwerte(QOVDaten& block, const Kontexte& kontexte) {
    WerteMap pending;
    for (const auto& entry : block.getWerte()) {
        for (const Kontext* kontext : findKontexteAround(entry.first.getName(), kontexte)) {
            if (!kontext->getStandardwert().empty()) {
                pending.try_emplace(kontext->getIndexFeld(entry.first), kontext->getStandardwert());
            }
        }
    }
    for (const auto& [indexFeld, standardwert] : pending) {
        block.insertWert(indexFeld, standardwert);
    }
}

/// `indexWert` is that of the innermost ordered container around the field.
std::int32_t getPrintUsb(const rt::IMetaFeld* metaFeld, const rt::Indices& indices, const std::string& indexWert) {
    const std::int32_t* level = metaFeld != nullptr ? findIfSet(*metaFeld, rt::KEY_HierarchyLevel4UsbMapping) : nullptr;
    if (level == nullptr || *level < 0) {
        return rt::kNoUsb;
    }
    return indexWert.empty() ? indices.at(*level) : util::fromStringOrDefault<std::int32_t>(indexWert, rt::kNoUsb);
}

QOVIdentifier reindex(const QOVIdentifier& feld, const QOVDaten& block, const Kontexte& kontexte,
                      const rt::IMetaDatenartVZApp& model) {
    rt::Indices indices = feld.getIndices();
    std::string indexWert;
    for (const Kontext* kontext : findKontexteAround(feld.getName(), kontexte)) {
        const QOVIdentifier indexFeld = kontext->getIndexFeld(feld);
        indexWert = block.getWert(&indexFeld);
        kontext->renumber(indices, indexWert);
    }
    const std::int32_t usb = getPrintUsb(rt::findMetaFeld(model, feld.getName()), indices, indexWert);
    return {feld.getName(), std::move(indices), usb};
}

/// False when two values would share an identifier; the block then stays as it is.
bool reindexNachKontexten(QOVDaten& block, const Kontexte& kontexte, const rt::IMetaDatenartVZApp& model) {
    WerteMap werte;
    QOVMunoDaten munoDaten = block.getMunoDaten();
    munoDaten.clear();
    for (const auto& [feld, wert] : block.getWerte()) {
        const QOVIdentifier moved = reindex(feld, block, kontexte, model);
        if (!werte.try_emplace(moved, wert).second) {
            logWarning("Die Daten werden unsortiert gedruckt, da beim Sortieren ein Wert des Feldes ", feld.getName(),
                       " verloren ginge");
            return false;
        }
        if (const std::string referenzId = block.getMunoDaten().getWert(&feld); !referenzId.empty()) {
            munoDaten.addWert(moved, referenzId);
        }
    }
    block.setWerte(std::move(werte));
    block.setMunoDaten(munoDaten);
    return true;
}

}  // namespace

void orderForPrint(QOVDaten& block, const rt::IMetaDatenartVZApp& model) {
    const Kontexte kontexte = collectKontexte(block, model);
    if (kontexte.empty()) {
        return;
    }
    // On a copy, so that a block which cannot be ordered does not keep the default values either.
    QOVDaten ordered = block;
    addIndexStandardwerte(ordered, kontexte);
    if (reindexNachKontexten(ordered, kontexte, model)) {
        block = std::move(ordered);
    }
}

}  // namespace vesk::qov2
