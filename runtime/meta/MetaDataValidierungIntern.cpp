#include "runtime/meta/MetaDataValidierungIntern.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/messages/DefaultFehlerLookup.h"
#include "runtime/meta/MetaContainer.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/MetaExceptions.h"
#include "runtime/meta/MetaFeld.h"
#include "runtime/values/date/Calendar.h"

namespace tolvarrules_54_0 {
namespace {

constexpr std::string_view kDeactivateLegalCharCheck = "_dravo.w29.kernel.deactivateLegalCharCheck";

DateTime startOfYear(std::int32_t year) {
    // Boost takes the year in 16 bits, where a far larger number could wrap into the valid range.
    const auto boundedYear = static_cast<unsigned short>(std::clamp(year, kMinYear - 1, kMaxYear + 1));
    return DateTime(boost::gregorian::date(boundedYear, 1, 1));
}

/// The text under `nameKey` of each member of a container's list; none without a container.
template <typename List>
std::set<std::string> collectNames(const IMetaContainer* container, MetaKey<List> listKey,
                                   MetaKey<std::string> nameKey) {
    std::set<std::string> names;
    if (container != nullptr) {
        for (const auto* member : getProperty(*container, listKey)) {
            names.insert(getProperty(*member, nameKey));
        }
    }
    return names;
}

}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& model, const DatenartDeskriptor& datenart)
    : model_(model),
      vzBeginn_(startOfYear(datenart.vzBeginnJahr)),
      vzJahr_(datenart.vzBasiert ? datenart.vz : kDefaultVZJahr),
      dezimaltrenner_(datenart.dezimaltrenner),
      vzBasiert_(datenart.vzBasiert),
      w29dv_(datenart.w29dv),
      hasIndexFields_(getProperty(model, KEY_IndexFields)),
      distinctUniqueNames_(model.hasDistinctUniqueNames()),
      legalCharCheckDeactivated_(findAnnotation(model, kDeactivateLegalCharCheck).has_value()) {}

void MetaDataValidierungIntern::setLegalCharSequences(LegalCharSequences sequences) {
    legalCharSequences_ = std::move(sequences);
}

const std::vector<std::string>& MetaDataValidierungIntern::getUsbIndexFeldNamen() const {
    return model_.getUsbIndexFeldNamen();
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return getProperty(model_, KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return getProperty(model_, KEY_Datenart);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return getProperty(model_, KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return getProperty(model_, KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return getProperty(model_, KEY_Version);
}

const std::string& MetaDataValidierungIntern::getPfadName(std::string_view name) const {
    const MetaFeld* feld = model_.findFeldUnique(name);
    return feld != nullptr ? feld->getPfadName() : getProperty(requireContainer(name), KEY_PfadName);
}

const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view path) const {
    if (const MetaFeld* feld = model_.findFeld(path)) {
        return feld->getUniqueName();
    }
    if (const MetaContainer* container = model_.findContainer(path)) {
        return getProperty(*container, KEY_PfadName);
    }
    throwUndefined("Feld", path);
}

bool MetaDataValidierungIntern::isFeld(std::string_view path) const {
    return model_.findFeld(path) != nullptr;
}

bool MetaDataValidierungIntern::isContainer(std::string_view path) const {
    return model_.findContainer(path) != nullptr;
}

std::optional<FeldEckdaten> MetaDataValidierungIntern::findFeldEckdaten(std::string_view path) const {
    const MetaFeld* feld = model_.findFeld(path);
    if (feld == nullptr) {
        return std::nullopt;
    }
    const std::string& uniqueName = feld->getUniqueName();
    // Where fields share a unique name, the name may find another of them than the path does.
    if (!distinctUniqueNames_) {
        return FeldEckdaten{.uniqueName = uniqueName,
                            .pfadName = getPfadName(uniqueName),
                            .maxIndices = getMaxIndices(uniqueName),
                            .maxUsb = getMaxUSB(uniqueName),
                            .format = nullptr,
                            .indexField = isIndexField(uniqueName)};
    }
    return FeldEckdaten{.uniqueName = uniqueName,
                        .pfadName = feld->getPfadName(),
                        .maxIndices = feld->getMaxIndices(),
                        .maxUsb = getMaxUSB(uniqueName),
                        .format = feld->findFormat(),
                        .indexField = feld->isIndexField()};
}

bool MetaDataValidierungIntern::isUniqueName(std::string_view name) const {
    return model_.findFeldUnique(name) != nullptr;
}

const IMetaFeld& MetaDataValidierungIntern::getMetaFeld(std::string_view path) const {
    const MetaFeld* feld = model_.findFeld(path);
    if (feld == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + std::string(path) + ">.");
    }
    return *feld;
}

const Indices& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld& feld) const {
    return getProperty(feld, KEY_MaxIndices);
}

const Indices& MetaDataValidierungIntern::getMaxIndices(std::string_view uniqueName) const {
    return requireFeld(uniqueName).getMaxIndices();
}

int MetaDataValidierungIntern::getValidierung(std::string_view uniqueName) const {
    return requireFeld(uniqueName).getNummer();
}

bool MetaDataValidierungIntern::isIndexField(std::string_view uniqueName) const {
    const MetaFeld* feld = model_.findFeldUnique(uniqueName);
    return feld != nullptr && feld->isIndexField();
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(std::string_view path) const {
    return getProperty(getMetaFeld(path), KEY_ExplicitlyMandatory);
}

int MetaDataValidierungIntern::getMaxUSB(std::string_view name) const {
    return model_.getMaxUSB(name);
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const {
    return model_.getFormatDefinition(uniqueName);
}

int MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
    return model_.getMaxZeile(uniqueName);
}

std::string MetaDataValidierungIntern::getPflichtfeldMeldung(std::string_view path) const {
    const std::string* meldung = findProperty(getMetaFeld(path), KEY_CustomErrorMessageForRequired);
    return meldung != nullptr ? *meldung : getFormalErrorText(FormalErrorId::MandatoryField);
}

const Indices& MetaDataValidierungIntern::getContainerMaxIndices(std::string_view path) const {
    return getProperty(requireContainer(path), KEY_MaxIndices);
}

const FelderListe& MetaDataValidierungIntern::getIndexFields(std::string_view containerPath) const {
    return *getProperty(requireContainer(containerPath), KEY_ContainerIndexFields);
}

std::set<std::string> MetaDataValidierungIntern::getFeldUndContainerNamen(std::string_view containerPath) const {
    std::set<std::string> names = getFeldNamen(containerPath);
    names.merge(getContainerPfadNamen(containerPath));
    return names;
}

std::set<std::string> MetaDataValidierungIntern::getContainerPfadNamen(std::string_view containerPath) const {
    return collectNames(model_.findContainer(containerPath), KEY_ContainerListe, KEY_PfadName);
}

std::set<std::string> MetaDataValidierungIntern::getFeldNamen(std::string_view containerPath) const {
    return collectNames(model_.findContainer(containerPath), KEY_FelderListe, KEY_UniqueName);
}

const MetaFeld& MetaDataValidierungIntern::requireFeld(std::string_view uniqueName) const {
    const MetaFeld* feld = model_.findFeldUnique(uniqueName);
    if (feld == nullptr) {
        throwUndefined("Feld", uniqueName);
    }
    return *feld;
}

const MetaContainer& MetaDataValidierungIntern::requireContainer(std::string_view path) const {
    const MetaContainer* container = model_.findContainer(path);
    if (container == nullptr) {
        throwUndefined("Container", path);
    }
    return *container;
}

}  // namespace tolvarrules_54_0
