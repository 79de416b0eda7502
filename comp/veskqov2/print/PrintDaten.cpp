#include "comp/veskqov2/print/PrintDaten.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "comp/veskqov2/data/MetaProperties.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintOrder.h"
#include "host/api/print/PrintException.h"
#include "runtime/meta/MetaExceptions.h"
#include "runtime/validation/ITRValidator.h"
#include "runtime/values/ElementPath.h"

namespace vesk::qov2 {
namespace {

constexpr const char* kSourceFile = "comp/veskqov2/print/PrintDaten";
constexpr std::int32_t kNoNachkommastellen = -1;
/// Where identifiers do not have one index per path level.
constexpr std::size_t kFixedIndexCount = 2;

/// The identifier may be one that the host made. Without an index it names no occurrence.
std::optional<QOVIdentifier> toOccurrence(const iface::IPrintIdentifier& feld) {
    if (const auto* own = dynamic_cast<const QOVIdentifier*>(&feld)) {
        return *own;
    }
    if (feld.getIndices().empty()) {
        return std::nullopt;
    }
    return QOVIdentifier(feld.getName(), feld.getIndices(), feld.getUsb());
}

}  // namespace

PrintDaten::PrintDaten(QOVDaten& block, std::int32_t blockIndex, std::int32_t blockAnzahl,
                       const rt::ITRValidator* validator, const iface::IProcessingParameters& processingParameters,
                       std::string outputName, const iface::IDefdatenHost* defdaten)
    : block_(block),
      blockIndex_(blockIndex),
      blockAnzahl_(blockAnzahl),
      validator_(validator),
      processingParameters_(processingParameters),
      defdaten_(defdaten),
      outputName_(std::move(outputName)) {
    darstellungsInformation_.setWertForKey(rt::kKonvertiereEnumerationen, "j");
    if (validator_ != nullptr) {
        orderForPrint(block, getModel());
    }
}

std::string PrintDaten::getWert(const iface::IPrintIdentifier& feld) const {
    const std::optional<QOVIdentifier> occurrence = toOccurrence(feld);
    return occurrence ? block_.getWert(&*occurrence) : std::string();
}

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIterator() const {
    return block_.createPrintIterator();
}

std::string PrintDaten::getXPath(const iface::IPrintIdentifier& feld) const {
    const std::optional<QOVIdentifier> occurrence = toOccurrence(feld);
    return occurrence ? block_.getPfad(&*occurrence) : std::string();
}

std::string PrintDaten::getKennzahl(const iface::IPrintIdentifier& feld) const {
    return getSbKz(feld, &rt::IMetaFeld::getKennzahl);
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier& feld) const {
    const rt::IMetaFeld* metaFeld = findFeld(getFeldPfad(feld));
    return metaFeld != nullptr ? rt::getProperty(*metaFeld, rt::KEY_Feldtyp) : std::string();
}

std::string PrintDaten::getSachbereich(const iface::IPrintIdentifier& feld) const {
    return getSbKz(feld, &rt::IMetaFeld::getSachbereich);
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) const {
    const rt::IMetaFeld* metaFeld = findFeld(feldname);
    if (metaFeld == nullptr) {
        return wert;
    }
    if (rt::getProperty(*metaFeld, rt::KEY_Feldtyp) != "Enumeration") {
        logInfo("Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", feldname);
        return wert;
    }
    try {
        return metaFeld->convert(wert, &darstellungsInformation_, /*toDisplay=*/true, /*defdaten=*/nullptr);
    } catch (const rt::FormalUngueltigException&) {
        logWarning("Schluesselwert '", wert, "' ist fuer ", feldname, " nicht definiert");
        return wert;
    }
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier& feld) const {
    const rt::IMetaFeld* metaFeld = findFeld(getFeldPfad(feld));
    return metaFeld != nullptr ? rt::getProperty(*metaFeld, rt::KEY_Sonderdruck) : std::string();
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier& feld) const {
    const rt::IMetaFeld* metaFeld = findFeld(getFeldPfad(feld));
    const std::string* format = metaFeld != nullptr ? findIfSet(*metaFeld, rt::KEY_Format) : nullptr;
    return format != nullptr ? *format : std::string();
}

std::int32_t PrintDaten::getNachkommastellen(const iface::IPrintIdentifier& feld) const {
    const rt::IMetaFeld* metaFeld = findFeld(getFeldPfad(feld));
    if (metaFeld == nullptr) {
        return 0;
    }
    const std::int32_t* places = findIfSet(*metaFeld, rt::KEY_Nachkommastellen);
    return places != nullptr ? *places : kNoNachkommastellen;
}

std::string PrintDaten::getReferenzId(const iface::IPrintIdentifier& feld) const {
    const std::optional<QOVIdentifier> occurrence = toOccurrence(feld);
    return occurrence ? block_.getMunoDaten().getWert(&*occurrence) : std::string();
}

bool PrintDaten::isW29DV() const {
    return rt::getProperty(getModel(), rt::KEY_W29DV);
}

bool PrintDaten::createIteratorAt(const std::string& pfad,
                                  std::shared_ptr<iface::IPrintDatenIterator>& iterator) const {
    const auto found = findFirstOccurrence(pfad);
    const auto end = block_.getWerte().end();
    if (found == end) {
        return false;
    }
    iterator = std::make_shared<QOVDatenIterator>(found, end);
    return true;
}

bool PrintDaten::hasWert(const std::string& pfad) const {
    return findFirstOccurrence(pfad) != block_.getWerte().end();
}

bool PrintDaten::findPfadName(const std::string& feldname, std::string& pfad) const {
    try {
        pfad = getPfadName(feldname, getModel());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string PrintDaten::getWertZuFeldname(const std::string& feldname) const {
    std::string pfad;
    if (!findPfadName(feldname, pfad)) {
        throw print2::AbortPrintException(
            "Feld \"" + feldname + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", kSourceFile, __LINE__);
    }
    return getWert(QOVIdentifier(pfad, rt::Indices(rt::slashCount(pfad), 1)));
}

const rt::IMetaDatenartVZApp& PrintDaten::getModel() const {
    if (validator_ == nullptr) {
        throw std::logic_error("Die Druckdaten haben keine Meta-Informationen");
    }
    return *validator_->getMetaDatenartVZApp();
}

const rt::IMetaFeld* PrintDaten::findFeld(const std::string& pfad) const {
    const rt::IMetaFeld* metaFeld = rt::findMetaFeld(getModel(), pfad);
    const bool isExpectedToBeUnknown = pfad.size() > 1 && pfad[1] == '_';
    if (metaFeld == nullptr && !isExpectedToBeUnknown) {
        logWarning("Meta-Informationen zum Feld ", pfad, " nicht gefunden");
    }
    return metaFeld;
}

std::string PrintDaten::getSbKz(const iface::IPrintIdentifier& feld, SbKzQuery query) const {
    const rt::IMetaFeld* metaFeld = sbKzUnterdrueckt_ ? nullptr : findFeld(getFeldPfad(feld));
    if (metaFeld == nullptr) {
        return {};
    }
    return (metaFeld->*query)(feld.getIndices(), getSbKzIndexWert(*metaFeld, feld.getIndices()));
}

/// The value of the index field that selects the form row of an occurrence; empty when the field needs none.
std::string PrintDaten::getSbKzIndexWert(const rt::IMetaFeld& metaFeld, const rt::Indices& indices) const {
    const rt::IMetaFeld* const* indexFeld = findIfSet(metaFeld, rt::KEY_IndexFieldRequired4SbKzQuery);
    if (indexFeld == nullptr || *indexFeld == nullptr) {
        return {};
    }
    const std::string& pfad = rt::getProperty(**indexFeld, rt::KEY_PfadName);
    const std::size_t containerDepth = rt::slashCount(rt::parentPath(pfad));
    if (indices.size() < containerDepth) {
        return {};
    }
    rt::Indices indexFeldIndices = indices;
    indexFeldIndices.resize(containerDepth);
    indexFeldIndices.push_back(1);
    return getWert(QOVIdentifier(pfad, std::move(indexFeldIndices)));
}

WerteMap::const_iterator PrintDaten::findFirstOccurrence(const std::string& pfad) const {
    const WerteMap& werte = block_.getWerte();
    const std::size_t depth = rt::slashCount(pfad);
    if (depth == 0) {
        return werte.end();
    }
    return werte.find(QOVIdentifier(pfad, rt::Indices(isW29DV() ? depth : kFixedIndexCount, 1)));
}

}  // namespace vesk::qov2
