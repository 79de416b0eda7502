#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/interfaces/meta/IMetaDataValidierung.h"

namespace tolvarrules_54_0 {

class MetaContainer;
class MetaDatenartVZApp;
class MetaFeld;

/// The validation view of a `MetaDatenartVZApp`, which owns it. A lookup by name costs a hash search and no allocation.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// `model` must be complete, and built from `datenart`. Throws Boost's `bad_year` for an impossible start year.
    MetaDataValidierungIntern(const MetaDatenartVZApp& model, const DatenartDeskriptor& datenart);

    void setLegalCharRanges(std::span<const LegalCharRange> ranges) override { legalCharRanges_ = ranges; }
    void setLegalCharSequences(LegalCharSequences sequences) override;
    std::span<const LegalCharRange> getLegalCharRanges() const override { return legalCharRanges_; }
    const LegalCharSequences& getLegalCharSequences() const override { return legalCharSequences_; }
    bool isLegalCharCheckDeactivated() const override { return legalCharCheckDeactivated_; }

    const std::vector<std::string>& getUsbIndexFeldNamen() const override;
    DateTime getVZBeginn() const override { return vzBeginn_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override { return vzBasiert_; }
    /// Throws `boost::bad_any_cast` for a data kind without a year.
    const std::string& getVZ() const override;
    /// Throws `boost::bad_any_cast` for a data kind without an application version.
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int getVZJahr() const override { return vzJahr_; }
    bool isNichtW29DV() const override { return !w29dv_; }
    bool hasIndexFields() const override { return hasIndexFields_; }

    const std::string& getPfadName(std::string_view name) const override;
    const std::string& getUniqueName(std::string_view path) const override;
    bool isFeld(std::string_view path) const override;
    bool isContainer(std::string_view path) const override;
    std::optional<FeldEckdaten> findFeldEckdaten(std::string_view path) const override;
    bool isUniqueName(std::string_view name) const override;

    const IMetaFeld& getMetaFeld(std::string_view path) const override;
    const Indices& getMaxIndices(const IMetaFeld& feld) const override;
    const Indices& getMaxIndices(std::string_view uniqueName) const override;
    int getValidierung(std::string_view uniqueName) const override;
    bool isIndexField(std::string_view uniqueName) const override;
    bool isExplicitlyMandatory(std::string_view path) const override;
    int getMaxUSB(std::string_view name) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;
    int getMaxZeile(std::string_view uniqueName) const override;
    std::string getPflichtfeldMeldung(std::string_view path) const override;

    const Indices& getContainerMaxIndices(std::string_view path) const override;
    const FelderListe& getIndexFields(std::string_view containerPath) const override;
    std::set<std::string> getFeldUndContainerNamen(std::string_view containerPath) const override;
    std::set<std::string> getContainerPfadNamen(std::string_view containerPath) const override;
    std::set<std::string> getFeldNamen(std::string_view containerPath) const override;

private:
    const MetaFeld& requireFeld(std::string_view uniqueName) const;
    const MetaContainer& requireContainer(std::string_view path) const;

    const MetaDatenartVZApp& model_;
    DateTime vzBeginn_;
    int vzJahr_;
    char dezimaltrenner_;
    bool vzBasiert_;
    bool w29dv_;
    bool hasIndexFields_;
    /// Then the unique name of a field finds that field itself.
    bool distinctUniqueNames_;
    bool legalCharCheckDeactivated_;
    std::span<const LegalCharRange> legalCharRanges_;
    LegalCharSequences legalCharSequences_;
};

}  // namespace tolvarrules_54_0
