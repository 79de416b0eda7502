#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/interfaces/meta/Deskriptoren.h"
#include "runtime/meta/MetaEntity.h"

namespace tolvarrules_54_0 {

/// One group element of a meta model. It owns neither its children nor its fields; the data kind owns them all.
///
/// Only the data kind calls the operations that change it, while it is built; afterwards any thread may read.
class MetaContainer final : public IMetaContainer {
public:
    MetaContainer(const ContainerDeskriptor& record, TextMap annotations);

    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const SchluesselMenge& getSchluessel() const override { return properties_.getSchluessel(); }
    const std::string& getName() const override { return getProperty(*this, KEY_Name); }
    const boost::any& getWert(std::string_view key) const override { return properties_.getWert(key); }
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

    void addContainer(const IMetaContainer& child) { children_.push_back(&child); }
    /// A field that the record names as an index field joins the index fields too.
    void addFeld(const IMetaFeld& feld);
    /// `parent` is null for a top-level container; otherwise its own limits must be set already.
    void setMaxIndices(const IMetaContainer* parent, std::int32_t maxIndex);
    void setWert(std::string_view key, boost::any wert);
    void setUsbIndexFeldPfad(std::string_view pfad) { usbIndexFeldPfad_ = pfad; }
    /// Empty unless this is a top-level container with a usb index field.
    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
    /// Sets "ContainerListe" and "FelderListe", once all children and fields are added.
    void publishLists();

private:
    MetaEntity properties_;
    ContainerListe children_;
    FelderListe felder_;
    FelderListe indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
};

}  // namespace tolvarrules_54_0
