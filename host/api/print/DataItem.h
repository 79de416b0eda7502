#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/print/BaseObject.h"

namespace vesk::print2 {

/// Which member of a `DataItemProperty` holds its value.
enum class PropertyType : int { Text = 1, Int = 2, Unsigned = 3 };

struct DataItemProperty {
    std::string name;
    PropertyType type = PropertyType::Text;
    std::string text = {};
    std::int32_t intValue = 0;
    std::uint32_t unsignedValue = 0;
};

/// What the host knows of one occurrence of a field, as a list of named properties. It never changes.
class VESK_API AbstractDataItem : public BaseObject {
public:
    /// The field's path.
    virtual const std::string& getKennung() const = 0;
    /// Lives as long as the item.
    virtual std::span<const DataItemProperty> getProperties() const = 0;

    /// Null when the item has no such property.
    const DataItemProperty* findProperty(std::string_view name) const {
        const std::span<const DataItemProperty> properties = getProperties();
        const auto found = std::ranges::find(properties, name, &DataItemProperty::name);
        return found != properties.end() ? &*found : nullptr;
    }
};

/// A data item that holds its properties itself.
class DataItem : public AbstractDataItem {
public:
    DataItem(std::string kennung, std::vector<DataItemProperty> properties)
        : kennung_(std::move(kennung)), properties_(std::move(properties)) {}

    const std::string& getKennung() const override { return kennung_; }
    std::span<const DataItemProperty> getProperties() const override { return properties_; }

private:
    std::string kennung_;
    std::vector<DataItemProperty> properties_;
};

/// The names of the properties that the host gives every data item of a block. They are texts unless said otherwise.
class DataItemSetVESKData2 {
public:
    /// The field's path.
    static constexpr std::string_view getPropertyFeldkennung() { return "feldkennung"; }
    static constexpr std::string_view getPropertyKennzahl() { return "kennzahl"; }
    /// Int: 1 when the field has no Kennzahl to print, else 0.
    static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "kennzahl_ignoriert"; }
    /// Unsigned: the occurrence's first index.
    static constexpr std::string_view getPropertyLfdnr_vordruck() { return "lfdnr_vordruck"; }
    /// Unsigned: the index of the container that holds the field.
    static constexpr std::string_view getPropertyMzi() { return "mzi"; }
    static constexpr std::string_view getPropertySachbereich() { return "sachbereich"; }
    static constexpr std::string_view getPropertySonderdruck() { return "sonderdruck"; }
    /// Int: the occurrence's usb.
    static constexpr std::string_view getPropertyUntersachbereich() { return "untersachbereich"; }
    /// The value as the block holds it.
    static constexpr std::string_view getPropertyWert() { return "wert"; }
    /// Unsigned: the value's length in characters.
    static constexpr std::string_view getPropertyWertlaenge() { return "wertlaenge"; }
    /// As `DataField::getFormat`.
    static constexpr std::string_view getPropertyFormat() { return "format"; }
    /// Int.
    static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "anzahlnachkommastellen"; }
    /// Int, and only the start of a name: "index1" is the occurrence's first index, "index2" its second, and so on.
    static constexpr std::string_view getPropertyIndex() { return "index"; }
    /// As `DataField::getFeldformat`.
    static constexpr std::string_view getPropertyFeldformat() { return "feldformat"; }
    static constexpr std::string_view getPropertyReferenzId() { return "referenzid"; }
};

}  // namespace vesk::print2
