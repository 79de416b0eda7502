#include "runtime/meta/MetaContainer.h"

#include <utility>

#include "runtime/values/ElementPath.h"
#include "runtime/values/FindIndex.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

const SchluesselMenge& containerKeys() {
    static const SchluesselMenge kKeys =
        makeSchluesselMenge({KEY_Name, KEY_PfadName, KEY_ContainerListe, KEY_FelderListe, KEY_MaxIndices, KEY_MaxIndex,
                             KEY_MaxUSB, KEY_USBIndexFeld, KEY_ContainerIndexFields, KEY_Annotation});
    return kKeys;
}

}  // namespace

MetaContainer::MetaContainer(const ContainerDeskriptor& record, TextMap annotations) : properties_(containerKeys()) {
    properties_.setProperty(KEY_Name, getLastPathElement(record.pfad));
    properties_.setProperty(KEY_PfadName, record.pfad);
    if (record.maxIndex != 0) {
        properties_.setProperty(KEY_MaxIndex, record.maxIndex);
    }
    if (record.maxUsb != kNotSet) {
        properties_.setProperty(KEY_MaxUSB, record.maxUsb);
    }
    properties_.setProperty(KEY_USBIndexFeld, nullptr);
    properties_.setProperty(KEY_ContainerIndexFields, &indexFelder_);
    if (!record.indexFelder.empty()) {
        indexFeldNamen_ = RtString::split(record.indexFelder, ',');
    }
    if (!annotations.empty()) {
        properties_.setProperty(KEY_Annotation, std::move(annotations));
    }
}

boost::any MetaContainer::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    return key == KEY_Annotation ? properties_.getAnnotationWert(key, parameter) : getWert(key);
}

void MetaContainer::addFeld(const IMetaFeld& feld) {
    if (findIndex(indexFeldNamen_, getProperty(feld, KEY_Name)) >= 0 ||
        findIndex(indexFeldNamen_, getProperty(feld, KEY_PfadName)) >= 0) {
        indexFelder_.push_back(&feld);
    }
    felder_.push_back(&feld);
}

void MetaContainer::setMaxIndices(const IMetaContainer* parent, std::int32_t maxIndex) {
    Indices maxIndices = parent != nullptr ? getProperty(*parent, KEY_MaxIndices) : Indices{};
    maxIndices.push_back(maxIndex);
    properties_.setProperty(KEY_MaxIndices, std::move(maxIndices));
}

void MetaContainer::setWert(std::string_view key, boost::any wert) {
    properties_.setWert(key, std::move(wert));
}

void MetaContainer::publishLists() {
    properties_.setProperty(KEY_ContainerListe, children_);
    properties_.setProperty(KEY_FelderListe, felder_);
}

}  // namespace tolvarrules_54_0
