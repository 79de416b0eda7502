#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/interfaces/meta/Deskriptoren.h"
#include "runtime/meta/MetaEntity.h"

namespace tolvarrules_54_0 {

class Darstellung;
class IFormatDefinition;
class MetaDatenartVZApp;

/// The year that completes dates in a data kind without an assessment year.
inline constexpr int kDefaultVZJahr = 2000;

/// One field of a meta model. It owns its format definition and is owned by the data kind.
///
/// Only the data kind calls the operations that change it, while it is built; afterwards any thread may use it.
class MetaFeld final : public IMetaFeld {
public:
    /// The properties of `datenart` must be set already. Throws what the construction of the format throws.
    MetaFeld(const MetaDatenartVZApp& datenart, const FeldDeskriptor& record, TextMap annotations);
    ~MetaFeld() override;

    const SchluesselMenge& getSchluessel() const override { return properties_.getSchluessel(); }
    const std::string& getName() const override { return getProperty(properties_, KEY_Name); }
    const boost::any& getWert(std::string_view key) const override;
    /// - "Validierung", with a value text and optionally a `const IDefdatenSteuernummer*`: true for a valid value,
    ///   `std::runtime_error` for an invalid one, and `ValidType::Satisfied` when the check needs the missing data.
    /// - "MinLaenge" and "MaxLaenge", with a `DarstellungsInformation`: the length of the display form.
    /// - "Annotation", with the annotation's key: its text.
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;
    const std::string& getKennzahl(const Indices& indices, const std::string& indexFeldWert) const override;
    const std::string& getSachbereich(const Indices& indices, const std::string& indexFeldWert) const override;
    std::string convert(const std::string& wert, const DarstellungsInformation* darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;

    // What a check run asks for every value, without the search by key.
    const std::string& getUniqueName() const { return uniqueName_; }
    const std::string& getPfadName() const { return pfadName_; }
    /// The last entry is the field's own "MaxZeile".
    const Indices& getMaxIndices() const { return maxIndices_; }
    std::int32_t getNummer() const { return nummer_; }
    bool isIndexField() const { return indexField_; }
    /// Throws `std::runtime_error` when the record names no format.
    const IFormatDefinition& getFormat() const;
    /// Null when the record names no format.
    const IFormatDefinition* findFormat() const { return format_.get(); }

    /// The assessment year of the data kind, or `kDefaultVZJahr`.
    int getVZJahr() const;

    /// Sets "MaxIndices" and "SbKz" from the limits of the field's container.
    void buildIndexProperties(const IMetaContainer& container);
    /// Sets "IndexFieldRequired4SbKzQuery", once the data kind has all its fields.
    void linkSbKzIndexFeld();

private:
    using SbKz = SbKzMap::mapped_type;

    void setRecordProperties(const FeldDeskriptor& record);
    void setFormatProperties();
    void setEnumerationLengths();
    const std::string& getFeldtyp() const;

    Indices computeMaxIndices(const IMetaContainer& container) const;
    SbKzMap buildSbKz() const;
    const SbKz& findSbKz(const Indices& indices, const std::string& indexFeldWert) const;
    bool isSbKzQueryValid(const Indices& indices, const std::string& indexFeldWert) const;
    Indices makeSbKzKey(Indices indices, const std::string& indexFeldWert) const;

    boost::any getLaenge(std::string_view key, const MetaParameter& parameter) const;
    std::int32_t displayLaenge(const DarstellungsInformation& settings, std::string_view key) const;
    Darstellung makeDarstellung(const DarstellungsInformation* settings) const;

    boost::any validateWert(const MetaParameter& parameter) const;
    /// The message of the formal error in `wert`; nothing when it passes.
    std::optional<std::string> pruefeWert(const std::string& wert, const IIdentifier& identifier,
                                          const Darstellung& darstellung, const IDefdatenSteuernummer* defdaten) const;

    const MetaDatenartVZApp& datenart_;
    std::unique_ptr<const IFormatDefinition> format_;
    MetaEntity properties_;
    std::string uniqueName_;
    std::string pfadName_;
    Indices maxIndices_;
    std::int32_t nummer_;
    bool indexField_;
    std::span<const FeldFormZeile> formZeilen_;
    std::string sbKzIndexFeldName_;
    const IMetaFeld* sbKzIndexFeld_ = nullptr;
};

}  // namespace tolvarrules_54_0
