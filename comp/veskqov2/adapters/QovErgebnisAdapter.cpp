/*
 * Turns each error or hint that a rule raises into an entry for the host's result collector. The
 * two add methods create an entry, have it filled from the identifier, the block's values and the
 * model, hand it over and only then count it, so an exception on the way leaves the counter
 * unchanged. The free helpers walk the model: they find the containers around a field and, in
 * them, the index fields that tell one repetition from another.
 */
#include "comp/veskqov2/adapters/QovErgebnisAdapter.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "comp/veskqov2/data/QOVErklDaten.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/store/IndexVector.h"
#include "runtime/values/ElementPath.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {
namespace {

bool isW29DV(const rt::IMetaDatenartVZApp& meta) {
    // A model that does not carry the flag counts as one that has it set to false.
    const bool* flag = rt::findProperty(meta, rt::KEY_W29DV);
    return flag != nullptr && *flag;
}

/// Null for a field that has no line on the paper form.
const std::string* findVordruckZeile(const rt::IMetaDatenartVZApp& meta, const rt::IIdentifier& feld) {
    const rt::IMetaFeld* metaFeld = rt::findMetaFeld(meta, feld.getName());
    const std::string* zeile =
        metaFeld != nullptr ? rt::findProperty(*metaFeld, rt::KEY_VordruckZeilennummer) : nullptr;
    // An empty number and "0" count as no line, so the entry then gets no line number at all.
    return zeile == nullptr || zeile->empty() || *zeile == "0" ? nullptr : zeile;
}

/// The child container of the data kind or of a container; null when there is none of this name.
const rt::IMetaContainer* findChild(const rt::IMetaEntity& parent, const std::string& name) {
    const rt::ContainerListe* children = rt::findProperty(parent, rt::KEY_ContainerListe);
    if (children == nullptr) {
        return nullptr;
    }
    // Null entries in the list are skipped before their name is read.
    const auto found = std::ranges::find_if(
        *children, [&](const rt::IMetaContainer* child) { return child != nullptr && child->getName() == name; });
    return found == children->end() ? nullptr : *found;
}

/// The containers around a field, outermost first, as far as the model knows them.
rt::ContainerListe getEnclosingContainers(const rt::IMetaDatenartVZApp& meta, const rt::IIdentifier& feld) {
    std::vector<std::string> steps = util::split(feld.getName(), "/");
    // The slash at the front of a name can yield an empty step, which would match no container and
    // end the walk at once.
    std::erase(steps, "");

    rt::ContainerListe containers;
    const rt::IMetaEntity* parent = &meta;
    // The last step is the field itself: "/A/B/Feld" has three steps, and only A and B are looked
    // up. Adding 1 to the depth, rather than taking 1 from the size, keeps an empty name from
    // wrapping around to a huge bound.
    for (std::size_t depth = 0; depth + 1 < steps.size(); ++depth) {
        const rt::IMetaContainer* container = findChild(*parent, steps[depth]);
        // Deeper steps can only be found below this one, so the walk ends here and keeps the
        // containers found so far.
        if (container == nullptr) {
            break;
        }
        containers.push_back(container);
        parent = container;
    }
    return containers;
}

/// The occurrence of an index field in the same repetition of its container as `feld`.
QOVIdentifier occurrenceBeside(const rt::IIdentifier& feld, const rt::IMetaFeld& indexFeld) {
    const std::string& path = rt::getProperty(indexFeld, rt::KEY_PfadName);
    rt::Indices indices = feld.getIndices();
    // Cuts the indices to the depth of the index field. With a slash count of 2, the indices {1,
    // 4, 2} become {1, 4} and, after the next line, {1, 1}. The upper bound keeps resize from
    // adding zeros, and the lower one leaves an element for back(). The clamp needs at least one
    // index, which is why fuelleEintrag calls requireIndices first.
    indices.resize(std::clamp<std::size_t>(rt::slashCount(path), 1, indices.size()));
    indices.back() = 1;
    return {path, std::move(indices)};
}

// The block's own value wins; an empty one gives way to the model's preset, and without either the
// field is left out. An absent value and a stored empty one arrive here alike, since getWert
// returns the empty text for both.
void appendIndexfeld(iface::Indexfelder& indexfelder, const rt::IMetaFeld& indexFeld, std::string wert) {
    if (!wert.empty()) {
        indexfelder.emplace_back(rt::getProperty(indexFeld, rt::KEY_Name), std::move(wert));
    } else if (const std::string* preset = rt::findProperty(indexFeld, rt::KEY_SValue)) {
        indexfelder.emplace_back(rt::getProperty(indexFeld, rt::KEY_Name), *preset);
    }
}

}  // namespace

QovErgebnisAdapter::QovErgebnisAdapter(const iface::IProcessingParameters& parameters, const QOVDaten& daten,
                                       const rt::IMetaDatenartVZApp& meta, iface::IResultCollector& results)
    : w29dv_(isW29DV(meta)), testfall_(parameters.isTestfall()), daten_(daten), meta_(meta), results_(results) {}

void QovErgebnisAdapter::addHinweis(const std::string& regel, const std::string& id, const rt::IIdentifier& feld,
                                    const std::string& text) {
    const auto entry = results_.createEntry();
    fuelleEintrag(*entry, regel, id, feld, text);
    results_.addHintEntry(*entry);
    ++anzahlHinweise_;
}

void QovErgebnisAdapter::addFehler(const std::string& regel, const std::string& id, const rt::IIdentifier& feld,
                                   const std::string& text) {
    // Left before an entry is created, so the collector learns nothing of it. Hints have no such
    // exception: addHinweis passes on the same id.
    if (testfall_ && id == rt::ErrorKey::kTestIDNummer) {
        return;
    }
    const auto entry = results_.createEntry();
    fuelleEintrag(*entry, regel, id, feld, text);
    results_.addErrorEntry(*entry);
    ++anzahlFehler_;
}

void QovErgebnisAdapter::fuelleEintrag(iface::IResultEntry& entry, const std::string& regel, const std::string& id,
                                       const rt::IIdentifier& feld, const std::string& text) const {
    // Must come first: front() and back() below, and the clamp in occurrenceBeside, need at least
    // one index.
    requireIndices(feld);
    const rt::Indices& indices = feld.getIndices();

    entry.setNutzdatenTicket(daten_.getNutzdatenTicket());
    entry.setFeldPfad(w29dv_ ? getIndexedPath(feld) : getFeldName(feld));
    entry.setLastIndex(std::to_string(indices.back()));
    // Only the first index has its "no such index" value replaced by 0; the last one is written as
    // it is. The indices {2, 1, 5} give 2 as first and 5 as last, and a single index serves as
    // both.
    entry.setFirstIndex(std::to_string(indices.front() == rt::kNoSuchIndex ? 0 : indices.front()));
    if (const std::int32_t usb = feld.getUsb(); usb != rt::kNoUsb) {
        entry.setUsb(getUsbText(usb));
    }
    // Only blocks of tax returns hold private numbers. For other blocks the entry's field is not
    // set, while a tax return without a number for this field sets the empty text.
    if (const auto* erklaerung = dynamic_cast<const QOVErklDaten*>(&daten_)) {
        entry.setPrivateKennnummer(erklaerung->getPrivateKennnummer(feld));
    }
    if (const std::string* zeile = findVordruckZeile(meta_, feld)) {
        entry.setVordruckZeilennummer(*zeile);
    }
    entry.setIndexfelder(sammleIndexfelder(feld));
    entry.setRegelName(regel);
    entry.setId(id);
    entry.setMessage(text);
}

iface::Indexfelder QovErgebnisAdapter::sammleIndexfelder(const rt::IIdentifier& feld) const {
    iface::Indexfelder indexfelder;
    // Outer containers come first, so the host gets the index fields from the outermost repetition
    // inwards.
    for (const rt::IMetaContainer* container : getEnclosingContainers(meta_, feld)) {
        for (const rt::IMetaFeld* indexFeld : *rt::getProperty(*container, rt::KEY_ContainerIndexFields)) {
            const QOVIdentifier occurrence = occurrenceBeside(feld, *indexFeld);
            appendIndexfeld(indexfelder, *indexFeld, daten_.getWert(&occurrence));
        }
    }
    return indexfelder;
}

}  // namespace vesk::qov2
