#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/interfaces/meta/Deskriptoren.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/values/date/DateTime.h"

namespace tolvarrules_54_0 {

class IFormatDefinition;

/// Sequences of several code points that count as one legal character.
using LegalCharSequences = std::vector<std::u32string>;

/// What the formal check and the value store read of a field for every occurrence. It refers into the model.
struct FeldEckdaten {
    const std::string& uniqueName;
    // As `getPfadName`, `getMaxIndices` and `getMaxUSB` answer for the unique name.
    const std::string& pfadName;
    const Indices& maxIndices;
    int maxUsb;
    /// What `getFormatDefinition` answers for the unique name, or null; then ask it, and it may throw.
    const IFormatDefinition* format;
    /// What `isIndexField` answers for the unique name.
    bool indexField;
};

/// The typed view of a meta model that a check run asks.
///
/// The setters are called while the model is built. Afterwards any thread may read, and references stay valid as long
/// as the model lives. A name that the model lacks throws `std::invalid_argument` unless another answer is given here.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// The ranges are not copied.
    virtual void setLegalCharRanges(std::span<const LegalCharRange> ranges) = 0;
    virtual void setLegalCharSequences(LegalCharSequences sequences) = 0;
    virtual std::span<const LegalCharRange> getLegalCharRanges() const = 0;
    virtual const LegalCharSequences& getLegalCharSequences() const = 0;

    /// The unique name of the usb index field of each top-level container that has one.
    virtual const std::vector<std::string>& getUsbIndexFeldNamen() const = 0;
    /// The first moment of the assessment period.
    virtual DateTime getVZBeginn() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    /// The assessment year; 2000 for a data kind that is not organised by year.
    virtual int getVZJahr() const = 0;

    /// The path of a field, given its unique name, or of a container, given its path.
    virtual const std::string& getPfadName(std::string_view name) const = 0;
    /// The unique name of a field, given its path; for a container, its path.
    virtual const std::string& getUniqueName(std::string_view path) const = 0;
    /// Whether a field has this path or, for a text that does not begin with '/', this unique name.
    virtual bool isFeld(std::string_view path) const = 0;
    virtual bool isContainer(std::string_view path) const = 0;
    /// Nothing unless `isFeld(path)`; otherwise what `getUniqueName` answers for the path, and the field's limits.
    /// The formal check asks this for every occurrence, so it costs a single search.
    virtual std::optional<FeldEckdaten> findFeldEckdaten(std::string_view path) const = 0;
    virtual const Indices& getMaxIndices(const IMetaFeld& feld) const = 0;
    virtual const Indices& getMaxIndices(std::string_view uniqueName) const = 0;
    virtual const Indices& getContainerMaxIndices(std::string_view path) const = 0;
    /// The number of a field in its table.
    virtual int getValidierung(std::string_view uniqueName) const = 0;
    virtual bool isUniqueName(std::string_view name) const = 0;
    virtual bool isNichtW29DV() const = 0;
    virtual const FelderListe& getIndexFields(std::string_view containerPath) const = 0;
    /// False for an unknown name.
    virtual bool isIndexField(std::string_view uniqueName) const = 0;
    virtual bool hasIndexFields() const = 0;
    virtual bool isExplicitlyMandatory(std::string_view path) const = 0;
    virtual const IMetaFeld& getMetaFeld(std::string_view path) const = 0;

    /// The union of `getFeldNamen` and `getContainerPfadNamen`.
    virtual std::set<std::string> getFeldUndContainerNamen(std::string_view containerPath) const = 0;
    /// The paths of the containers directly inside a container; none for an unknown path.
    virtual std::set<std::string> getContainerPfadNamen(std::string_view containerPath) const = 0;
    /// The unique names of the fields directly inside a container; none for an unknown path.
    virtual std::set<std::string> getFeldNamen(std::string_view containerPath) const = 0;

    /// The largest usb number above a container (by path) or field (by unique name); `kNoUsb` for none or unknown.
    virtual int getMaxUSB(std::string_view name) const = 0;
    /// Null for an unknown name.
    virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;
    /// 0 for an unknown name.
    virtual int getMaxZeile(std::string_view uniqueName) const = 0;
    /// The message for a mandatory field that is missing.
    virtual std::string getPflichtfeldMeldung(std::string_view path) const = 0;
    virtual bool isLegalCharCheckDeactivated() const = 0;
};

}  // namespace tolvarrules_54_0
