/*
 * Keeps a block's field values in one map keyed by occurrence and leaves searching and storing to
 * the map's free functions. Both ways of adding a value pass on the linked identifier pool, and
 * both kinds of iterator walk the same map.
 */
#include "comp/veskqov2/data/QOVDaten.h"

#include "comp/veskqov2/logging/Log.h"

namespace vesk::qov2 {
namespace {

std::string joinIndices(const rt::Indices& indices) {
    std::string text;
    for (const std::int32_t index : indices) {
        text.append(text.empty() ? "" : ", ").append(std::to_string(index));
    }
    return text;
}

}  // namespace

std::string QOVDaten::getWert(const rt::IIdentifier* feld) const {
    // A null identifier and an absent value both end as the empty text; hasWert tells an absent
    // value from a stored empty one.
    const std::string* wert = feld != nullptr ? lookUpWert(werte_.get(), *feld) : nullptr;
    return wert != nullptr ? *wert : std::string();
}

std::string QOVDaten::getPfad(const rt::IIdentifier* feld) const {
    return feld != nullptr ? nutzdatenPfad_ + getIndexedPath(*feld) : std::string();
}

std::unique_ptr<rt::IDatenIterator> QOVDaten::createIterator() const {
    return std::make_unique<QOVDatenIterator>(werte_.get());
}

void QOVDaten::addWert(const rt::IIdentifier& feld, std::string wert) {
    assignWert(werte_.get(), feld, std::move(wert), identifiers_.get());
}

std::unique_ptr<iface::IPrintDatenIterator> QOVDaten::createPrintIterator() const {
    return std::make_unique<QOVDatenIterator>(werte_.get());
}

void QOVDaten::dump() const {
    // Leaves early so that the loop does not build index texts for every field when nobody logs
    // them.
    if (!isLogEnabled(LogLevel::Debug)) {
        return;
    }
    logDebug("QOVDaten  Nutzdaten mit ", werte_.get().size(), " Feldern.");
    for (const auto& entry : werte_.get()) {
        const QOVIdentifier& feld = entry.first;
        logDebug("QOVDaten  ", feld.getName(), " (", joinIndices(feld.getIndices()), "), Usb: ", feld.getUsb(),
                 ", Index Lieferung: ", feld.getIndexLieferung());
    }
}

bool QOVDaten::hasWert(const rt::IIdentifier& feld) const {
    return lookUpWert(werte_.get(), feld) != nullptr;
}

bool QOVDaten::insertWert(const rt::IIdentifier& feld, std::string wert) {
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    return vesk::qov2::insertWert(werte_.get(), feld, std::move(wert), identifiers_.get());
}

void QOVDaten::shareIdentifiers(const std::shared_ptr<IdentifierPool>& pool) {
    // A pool that is already linked is skipped, which spares the iterators. Otherwise the present
    // keys are converted before the link is set, so an exception there leaves the old link in
    // place.
    if (identifiers_.get() != pool.get()) {
        shareKeys(werte_.get(), *pool);
        identifiers_.set(pool);
    }
}

}  // namespace vesk::qov2
