#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/interfaces/meta/Deskriptoren.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/meta/MetaEntity.h"
#include "runtime/values/StringMap.h"

namespace tolvarrules_54_0 {

class ITableCache;
class MetaContainer;
class MetaFeld;

/// The meta model of one data kind and assessment period. Owns its fields, its containers, its validation view and
/// the payload reader and writer.
///
/// One thread builds it and calls the setters; afterwards it never changes and any thread may read it.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    /// `tableCache` is null for a data kind without tables; otherwise it must outlive the model.
    /// Throws `std::invalid_argument` when a record's parent container is not in the table before it.
    MetaDatenartVZApp(const DatenartDeskriptor& datenart, std::span<const FeldTabelle> feldTabellen,
                      std::span<const ContainerDeskriptor> container, const ITableCache* tableCache = nullptr);
    ~MetaDatenartVZApp() override;

    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const SchluesselMenge& getSchluessel() const override { return properties_.getSchluessel(); }
    /// Application, data kind, year (or application version) and runtime version, joined by '_'.
    const std::string& getName() const override { return name_; }
    /// Throws `std::runtime_error` for the keys that look up a field or a container.
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;
    const IMetaFeld* lookUpMetaFeld(std::string_view pathOrUniqueName) const override;
    const IMetaFeld* lookUpMetaFeldUnique(std::string_view uniqueName) const override;
    const IMetaContainer* lookUpMetaContainer(std::string_view path) const override;

    void setXMLReader(std::unique_ptr<const IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);

    /// Throws `std::runtime_error` when the model has none.
    const ITableCache& getTableCache() const;
    IMetaDataValidierung& getMetaDataValidierung() { return *validierung_; }
    const IMetaDataValidierung& getMetaDataValidierung() const { return *validierung_; }
    /// Null for an unknown name. Throws `std::runtime_error` for a field whose record names no format.
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const;

    /// The field with this path or, for a text that does not begin with '/', this unique name; null when there is none.
    const MetaFeld* findFeld(std::string_view pathOrUniqueName) const;
    /// Null when there is none.
    const MetaFeld* findFeldUnique(std::string_view uniqueName) const;
    /// Null when there is none.
    const MetaContainer* findContainer(std::string_view path) const;
    /// Whether no two fields share a unique name or a path, so that either names one field.
    bool hasDistinctUniqueNames() const {
        return felderByUniqueName_.size() == felder_.size() && felderByPath_.size() == felder_.size();
    }

    /// The unique name of the usb index field of each top-level container that has one.
    const std::vector<std::string>& getUsbIndexFeldNamen() const { return usbIndexFeldNamen_; }
    /// The largest usb number above a container (by path) or field (by unique name); `kNoUsb` for none or unknown.
    std::int32_t getMaxUSB(std::string_view name) const;
    /// 0 for an unknown name.
    std::int32_t getMaxZeile(std::string_view uniqueName) const;

private:
    void setDatenartProperties(const DatenartDeskriptor& datenart);
    void addContainers(std::span<const ContainerDeskriptor> records);
    MetaContainer& addContainer(const ContainerDeskriptor& record);
    void addFeld(const FeldDeskriptor& record);
    void linkUsbIndexFelder();
    void setMaxUSB(std::string_view name, std::int32_t maxUsb);
    MetaContainer& getParentOf(std::string_view path);
    TextMap registerAnnotations(std::string_view entity, AnnotationListe annotationen);

    std::string name_;
    MetaEntity properties_;
    const ITableCache* tableCache_;

    std::vector<std::unique_ptr<MetaContainer>> container_;
    StringMap<MetaContainer*> containerByPath_;
    std::vector<std::unique_ptr<MetaFeld>> felder_;
    StringMap<const MetaFeld*> felderByPath_;
    StringMap<const MetaFeld*> felderByUniqueName_;
    /// Filled only for a model that is not W29DV; of several fields with one name, it keeps the first.
    StringMap<std::string> pathByUniqueName_;

    std::vector<std::string> usbIndexFeldNamen_;
    /// Holds only the names below a top-level container with usb units.
    StringMap<std::int32_t> maxUsbByName_;
    /// For each annotation, its value by the path of the entity that carries it.
    StringMap<TextMap> annotatedEntities_;

    std::unique_ptr<IMetaDataValidierung> validierung_;
    std::unique_ptr<const IXMLReader> reader_;
    std::unique_ptr<const IXMLWriter> writer_;
};

}  // namespace tolvarrules_54_0
