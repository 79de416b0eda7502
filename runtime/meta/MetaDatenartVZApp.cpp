#include "runtime/meta/MetaDatenartVZApp.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/interfaces/data/IXMLReader.h"
#include "runtime/interfaces/data/IXMLWriter.h"
#include "runtime/meta/MetaContainer.h"
#include "runtime/meta/MetaDataValidierungIntern.h"
#include "runtime/meta/MetaExceptions.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/values/ElementPath.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

const SchluesselMenge& datenartKeys() {
    static const SchluesselMenge kKeys = makeSchluesselMenge({KEY_Datenart,
                                                              KEY_VZ,
                                                              KEY_AppVersion,
                                                              KEY_Anwendung,
                                                              KEY_Version,
                                                              KEY_BranchUrsprung,
                                                              KEY_Dezimaltrenner,
                                                              KEY_VZbasiert,
                                                              KEY_MetaContainer,
                                                              KEY_ContainerListe,
                                                              KEY_MetaFeld,
                                                              KEY_XMLReader,
                                                              KEY_XMLWriter,
                                                              KEY_IndexFields,
                                                              KEY_qXMLRootGroupLevelAsRoot,
                                                              KEY_qXMLRootElementName,
                                                              KEY_qXMLSchemaSpecificationVersion,
                                                              KEY_DVLNamespace,
                                                              KEY_AnhaengeVersion,
                                                              KEY_AnhaengeNamespace,
                                                              KEY_W29DV,
                                                              KEY_Annotation,
                                                              KEY_ALL_AnnotatedEntities});
    return kKeys;
}

/// The keys that need a parameter, each with the name that its error message gives it.
constexpr std::pair<std::string_view, std::string_view> kLookupKeys[] = {
    {KEY_MetaContainer.text, "KEY_MetaContainer"},
    {KEY_MetaFeld.text, "KEY_MetaFeld"},
    {KEY_MetaFeldUnique.text, "KEY_MetaFeldUnique"},
};

std::string makeName(const DatenartDeskriptor& datenart) {
    const std::string period = datenart.vzBasiert ? std::to_string(datenart.vz) : std::string(datenart.appVersion);
    return RtString::join(
        {std::string(datenart.anwendung), std::string(datenart.datenart), period, std::string(datenart.runtimeVersion)},
        '_');
}

const std::string& getLookupParameter(const MetaParameter& parameter, const char* meaning) {
    return getTextParameter(parameter, "Anzahl der Parameter muss 1 sein", meaning);
}

template <typename T>
T valueOr(const StringMap<T>& map, std::string_view key, T absent = {}) {
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

}  // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const DatenartDeskriptor& datenart, std::span<const FeldTabelle> feldTabellen,
                                     std::span<const ContainerDeskriptor> container, const ITableCache* tableCache)
    : name_(makeName(datenart)), properties_(datenartKeys()), tableCache_(tableCache) {
    setDatenartProperties(datenart);
    addContainers(container);
    for (const FeldTabelle& tabelle : feldTabellen) {
        for (const FeldDeskriptor& record : tabelle) {
            addFeld(record);
        }
    }
    // A record may name a field that stands after it, so these links wait until all fields exist.
    linkUsbIndexFelder();
    for (const auto& feld : felder_) {
        feld->linkSbKzIndexFeld();
    }
    for (const auto& group : container_) {
        group->publishLists();
    }
    validierung_ = std::make_unique<MetaDataValidierungIntern>(*this, datenart);
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

const boost::any& MetaDatenartVZApp::getWert(std::string_view key) const {
    for (const auto& [lookupKey, constant] : kLookupKeys) {
        if (key == lookupKey) {
            throw std::runtime_error("Fuer den Schluessel '" + std::string(constant) +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
    return properties_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    if (key == KEY_MetaFeld) {
        return lookUpMetaFeld(getLookupParameter(parameter, "Feldpfad"));
    }
    if (key == KEY_MetaContainer) {
        return lookUpMetaContainer(getLookupParameter(parameter, "Pfadname"));
    }
    if (key == KEY_MetaFeldUnique) {
        return lookUpMetaFeldUnique(getLookupParameter(parameter, "UniqueName"));
    }
    if (key == KEY_Annotation) {
        return properties_.getAnnotationWert(key, parameter);
    }
    if (key == KEY_ALL_AnnotatedEntities) {
        const auto found = annotatedEntities_.find(getAnnotationParameter(parameter));
        return found == annotatedEntities_.end() ? boost::any() : boost::any(found->second);
    }
    return getWert(key);
}

const IMetaFeld* MetaDatenartVZApp::lookUpMetaFeld(std::string_view pathOrUniqueName) const {
    return findFeld(pathOrUniqueName);
}

const IMetaFeld* MetaDatenartVZApp::lookUpMetaFeldUnique(std::string_view uniqueName) const {
    return findFeldUnique(uniqueName);
}

const IMetaContainer* MetaDatenartVZApp::lookUpMetaContainer(std::string_view path) const {
    return findContainer(path);
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
    properties_.setProperty(KEY_XMLReader, reader.get());
    reader_ = std::move(reader);
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
    properties_.setProperty(KEY_XMLWriter, writer.get());
    writer_ = std::move(writer);
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (tableCache_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
            "ITableCache. This should not happen.");
    }
    return *tableCache_;
}

const IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(std::string_view uniqueName) const {
    const MetaFeld* feld = valueOr(felderByUniqueName_, uniqueName);
    return feld != nullptr ? &feld->getFormat() : nullptr;
}

const MetaFeld* MetaDatenartVZApp::findFeld(std::string_view pathOrUniqueName) const {
    return valueOr(pathOrUniqueName.starts_with('/') ? felderByPath_ : felderByUniqueName_, pathOrUniqueName);
}

const MetaFeld* MetaDatenartVZApp::findFeldUnique(std::string_view uniqueName) const {
    if (pathByUniqueName_.empty()) {
        return valueOr(felderByUniqueName_, uniqueName);
    }
    const auto path = pathByUniqueName_.find(uniqueName);
    return path == pathByUniqueName_.end() ? nullptr : valueOr(felderByPath_, path->second);
}

const MetaContainer* MetaDatenartVZApp::findContainer(std::string_view path) const {
    return valueOr(containerByPath_, path);
}

std::int32_t MetaDatenartVZApp::getMaxUSB(std::string_view name) const {
    return maxUsbByName_.empty() ? kNoUsb : valueOr(maxUsbByName_, name, kNoUsb);
}

std::int32_t MetaDatenartVZApp::getMaxZeile(std::string_view uniqueName) const {
    const MetaFeld* feld = valueOr(felderByUniqueName_, uniqueName);
    return feld != nullptr ? feld->getMaxIndices().back() : 0;
}

void MetaDatenartVZApp::setDatenartProperties(const DatenartDeskriptor& datenart) {
    properties_.setProperty(KEY_Datenart, datenart.datenart);
    if (datenart.vz != 0) {
        properties_.setProperty(KEY_VZ, std::to_string(datenart.vz));
    }
    if (!datenart.appVersion.empty()) {
        properties_.setProperty(KEY_AppVersion, datenart.appVersion);
    }
    properties_.setProperty(KEY_VZbasiert, datenart.vzBasiert);
    properties_.setProperty(KEY_Anwendung, datenart.anwendung);
    properties_.setProperty(KEY_Version, datenart.version);
    properties_.setProperty(KEY_BranchUrsprung, datenart.branchUrsprung);
    properties_.setProperty(KEY_Dezimaltrenner, datenart.dezimaltrenner);
    properties_.setProperty(KEY_W29DV, datenart.w29dv);
    properties_.setProperty(KEY_XMLReader, nullptr);
    properties_.setProperty(KEY_XMLWriter, nullptr);
    properties_.setProperty(KEY_qXMLRootGroupLevelAsRoot, datenart.rootGroupLevelAsRoot);
    properties_.setProperty(KEY_qXMLRootElementName, datenart.rootElementName);
    properties_.setProperty(KEY_qXMLSchemaSpecificationVersion, datenart.schemaSpecificationVersion);
    properties_.setProperty(KEY_DVLNamespace, datenart.dvlNamespace);
    properties_.setProperty(KEY_AnhaengeVersion, datenart.anhaengeVersion);
    properties_.setProperty(KEY_AnhaengeNamespace, datenart.anhaengeNamespace);
    if (!datenart.annotationen.empty()) {
        properties_.setProperty(KEY_Annotation, registerAnnotations("", datenart.annotationen));
    }
}

void MetaDatenartVZApp::addContainers(std::span<const ContainerDeskriptor> records) {
    ContainerListe topLevel;
    for (const ContainerDeskriptor& record : records) {
        MetaContainer& group = addContainer(record);
        std::int32_t maxUsb = kNoUsb;
        if (parentPath(record.pfad).empty()) {
            topLevel.push_back(&group);
            group.setUsbIndexFeldPfad(record.usbIndexFeld);
            group.setMaxIndices(nullptr, record.maxIndex);
            maxUsb = record.maxUsb != kNotSet ? record.maxUsb : kNoUsb;
        } else {
            MetaContainer& parent = getParentOf(record.pfad);
            parent.addContainer(group);
            group.setMaxIndices(&parent, record.maxIndex);
            maxUsb = getMaxUSB(parentPath(record.pfad));
        }
        setMaxUSB(record.pfad, maxUsb);
    }
    properties_.setProperty(KEY_ContainerListe, std::move(topLevel));
    properties_.setProperty(KEY_IndexFields, std::ranges::any_of(records, [](const ContainerDeskriptor& record) {
                                return !record.indexFelder.empty();
                            }));
}

MetaContainer& MetaDatenartVZApp::addContainer(const ContainerDeskriptor& record) {
    MetaContainer& group = *container_.emplace_back(
        std::make_unique<MetaContainer>(record, registerAnnotations(record.pfad, record.annotationen)));
    containerByPath_.insert_or_assign(std::string(record.pfad), &group);
    return group;
}

void MetaDatenartVZApp::addFeld(const FeldDeskriptor& record) {
    MetaContainer& parent = getParentOf(record.pfad);
    MetaFeld& feld = *felder_.emplace_back(
        std::make_unique<MetaFeld>(*this, record, registerAnnotations(record.pfad, record.annotationen)));
    felderByUniqueName_.insert_or_assign(feld.getUniqueName(), &feld);
    felderByPath_.insert_or_assign(feld.getPfadName(), &feld);
    if (!getProperty(properties_, KEY_W29DV)) {
        pathByUniqueName_.try_emplace(feld.getUniqueName(), feld.getPfadName());
    }
    parent.addFeld(feld);
    feld.buildIndexProperties(parent);
    setMaxUSB(record.uniqueName, getMaxUSB(parentPath(record.pfad)));
}

void MetaDatenartVZApp::linkUsbIndexFelder() {
    for (const auto& group : container_) {
        const std::string& path = group->getUsbIndexFeldPfad();
        if (!path.empty()) {
            // A check run knows a field by its unique name, which has a suffix where several share an element name.
            const MetaFeld* feld = valueOr(felderByPath_, path);
            usbIndexFeldNamen_.emplace_back(feld != nullptr ? std::string_view(feld->getUniqueName())
                                                            : getLastPathElement(path));
            group->setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(feld));
        }
    }
}

void MetaDatenartVZApp::setMaxUSB(std::string_view name, std::int32_t maxUsb) {
    if (maxUsb != kNoUsb) {
        maxUsbByName_.insert_or_assign(std::string(name), maxUsb);
    }
}

MetaContainer& MetaDatenartVZApp::getParentOf(std::string_view path) {
    MetaContainer* parent = valueOr(containerByPath_, parentPath(path));
    if (parent == nullptr) {
        throwUndefined("Container", parentPath(path));
    }
    return *parent;
}

TextMap MetaDatenartVZApp::registerAnnotations(std::string_view entity, AnnotationListe annotationen) {
    TextMap annotations;
    for (const AnnotationEintrag& annotation : annotationen) {
        const std::string key(annotation.key);
        annotations[key] = annotation.value;
        annotatedEntities_[key][std::string(entity)] = annotation.value;
    }
    return annotations;
}

}  // namespace tolvarrules_54_0
