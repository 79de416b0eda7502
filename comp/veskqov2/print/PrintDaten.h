#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comp/veskqov2/data/QOVDaten.h"
#include "host/api/IPrintDaten.h"
#include "runtime/format/display/DarstellungsInformation.h"

namespace tolvarrules_54_0 {
class IMetaFeld;
class ITRValidator;
}  // namespace tolvarrules_54_0

namespace vesk::qov2 {

/// One block as a print reads it: its values, what the meta model says of its fields, and its place in the job. Made
/// for one call of the host's print service and used on that thread.
///
/// It owns nothing of what it is given; all of that must outlive it. A field that the meta model lacks is logged as a
/// warning, unless the second character of its path is '_'.
class PrintDaten : public iface::IPrintDaten {
public:
    /// Puts the block into print order for good (see `orderForPrint`). With a null `validator` the block stays as it
    /// is, and every operation that needs the meta model throws `std::logic_error`. `defdaten` may be null.
    PrintDaten(QOVDaten& block, std::int32_t blockIndex, std::int32_t blockAnzahl, const rt::ITRValidator* validator,
               const iface::IProcessingParameters& processingParameters, std::string outputName,
               const iface::IDefdatenHost* defdaten);

    std::string getWert(const iface::IPrintIdentifier& feld) const override;
    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override;
    std::string getXPath(const iface::IPrintIdentifier& feld) const override;

    std::string getKennzahl(const iface::IPrintIdentifier& feld) const override;
    std::string getFeldtyp(const iface::IPrintIdentifier& feld) const override;
    std::string getSachbereich(const iface::IPrintIdentifier& feld) const override;
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const iface::IPrintIdentifier& feld) const override;
    std::string getFormat(const iface::IPrintIdentifier& feld) const override;
    std::int32_t getNachkommastellen(const iface::IPrintIdentifier& feld) const override;
    std::string getReferenzId(const iface::IPrintIdentifier& feld) const override;

    bool isReserved12() const override { return false; }
    bool isReserved13() const override { return false; }
    bool isW29DV() const override;
    bool hasReferenzIds() const override { return block_.getMunoDaten().size() != 0; }

    const iface::IProcessingParameters& getProcessingParameters() const override { return processingParameters_; }
    const iface::IDefdatenHost* getDefdaten() const override { return defdaten_; }
    const iface::INutzdatenblock& getNutzdatenblock() const override { return block_; }

    bool createIteratorAt(const std::string& pfad,
                          std::shared_ptr<iface::IPrintDatenIterator>& iterator) const override;
    bool hasWert(const std::string& pfad) const override;
    bool findPfadName(const std::string& feldname, std::string& pfad) const override;

    std::int32_t getBlockIndex() const override { return blockIndex_; }
    std::int32_t getBlockAnzahl() const override { return blockAnzahl_; }
    std::string getOutputName() const override { return outputName_; }

    void setSbKzUnterdrueckt(bool unterdrueckt) override { sbKzUnterdrueckt_ = unterdrueckt; }
    std::string getWertZuFeldname(const std::string& feldname) const override;

    /// The path under which the meta model is asked about an occurrence.
    virtual std::string getFeldPfad(const iface::IPrintIdentifier& feld) const { return feld.getName(); }

private:
    using SbKzQuery = const std::string& (rt::IMetaFeld::*)(const rt::Indices&, const std::string&) const;

    const rt::IMetaDatenartVZApp& getModel() const;
    const rt::IMetaFeld* findFeld(const std::string& pfad) const;
    std::string getSbKz(const iface::IPrintIdentifier& feld, SbKzQuery query) const;
    std::string getSbKzIndexWert(const rt::IMetaFeld& metaFeld, const rt::Indices& indices) const;
    WerteMap::const_iterator findFirstOccurrence(const std::string& pfad) const;

    const QOVDaten& block_;
    std::int32_t blockIndex_;
    std::int32_t blockAnzahl_;
    const rt::ITRValidator* validator_;
    const iface::IProcessingParameters& processingParameters_;
    const iface::IDefdatenHost* defdaten_;
    std::string outputName_;
    bool sbKzUnterdrueckt_ = false;
    rt::DarstellungsInformation darstellungsInformation_;
};

}  // namespace vesk::qov2
