#include "host/print/BlockDataSet.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace vesk::host::print {
namespace {

using print2::DataField;
using print2::DataItemProperty;
using print2::PropertyType;

/// Every other Feldtyp is the name of a predefined type.
constexpr std::string_view kBasicFeldtypen[] = {
    "String", "Enumeration",       "NichtAbgeschlosseneEnumeration",
    "Zahl",   "GeldBetragMitCent", "GeldBetragOhneCent",
    "Datum",  "DatumBereich",      "Ja",
    "JaNein",
};

bool isPredefined(std::string_view feldtyp) {
    return std::ranges::find(kBasicFeldtypen, feldtyp) == std::end(kBasicFeldtypen);
}

DataItemProperty textProperty(std::string_view name, std::string value) {
    return {.name = std::string(name), .text = std::move(value)};
}

DataItemProperty intProperty(std::string_view name, std::int32_t value) {
    return {.name = std::string(name), .type = PropertyType::Int, .intValue = value};
}

DataItemProperty unsignedProperty(std::string_view name, std::size_t value) {
    return {
        .name = std::string(name), .type = PropertyType::Unsigned, .unsignedValue = static_cast<std::uint32_t>(value)};
}

std::vector<DataItemProperty> makeProperties(const iface::IPrintDaten& daten, const iface::IPrintIdentifier& feld,
                                             const DataField::Content& content) {
    using Names = print2::DataItemSetVESKData2;
    const std::vector<std::int32_t>& indices = feld.getIndices();
    std::vector<DataItemProperty> properties = {
        textProperty(Names::getPropertyFeldkennung(), content.kennung),
        textProperty(Names::getPropertyKennzahl(), content.kennzahl),
        intProperty(Names::getPropertyKennzahl_ignoriert(), content.kennzahl.empty() ? 1 : 0),
        unsignedProperty(Names::getPropertyLfdnr_vordruck(), indices.front()),
        unsignedProperty(Names::getPropertyMzi(), indices.size() > 1 ? indices[indices.size() - 2] : 1),
        textProperty(Names::getPropertySachbereich(), content.sachbereich),
        textProperty(Names::getPropertySonderdruck(), daten.getSonderdruck(feld)),
        intProperty(Names::getPropertyUntersachbereich(), feld.getUsb()),
        textProperty(Names::getPropertyWert(), content.wert),
        unsignedProperty(Names::getPropertyWertlaenge(), util::utf8str::codePointLength(content.wert)),
        textProperty(Names::getPropertyFormat(), content.format),
        intProperty(Names::getPropertyAnzahlnachkommastellen(), content.nachkommastellen),
        textProperty(Names::getPropertyFeldformat(), content.feldformat),
        textProperty(Names::getPropertyReferenzId(), daten.getReferenzId(feld)),
    };
    for (std::size_t i = 0; i < indices.size(); ++i) {
        properties.push_back(intProperty(std::string(Names::getPropertyIndex()) + std::to_string(i + 1), indices[i]));
    }
    return properties;
}

/// As many indices as `prefix` has elements; fewer when the identifier has fewer.
std::span<const std::int32_t> getContainerIndices(const iface::IPrintIdentifier& feld, std::string_view prefix) {
    const std::span<const std::int32_t> indices = feld.getIndices();
    return indices.first(std::min(indices.size(), util::countChar(prefix, '/') - 1));
}

}  // namespace

bool ContainerOccurrence::excludes(const iface::IPrintIdentifier& feld) const {
    return feld.getName().starts_with(prefix) && !std::ranges::equal(getContainerIndices(feld, prefix), indices);
}

BlockDataSet::BlockDataSet(iface::IPrintDaten& daten) : daten_(daten) {
    for (const auto iterator = daten.createIterator(); iterator && iterator->hasNext(); iterator->next()) {
        if (!iterator->getWert().empty()) {
            const iface::IPrintIdentifier* feld = iterator->getIdentifier();
            occurrences_[feld->getName()].push_back(feld);
        }
    }
}

print2::BaseIntrusivePtr<DataField> BlockDataSet::getDataField(std::string_view path) const {
    const auto occurrences = getOccurrences(path);
    return occurrences.empty() ? nullptr : makeDataField(*occurrences.front());
}

std::span<const iface::IPrintIdentifier* const> BlockDataSet::getOccurrences(std::string_view path) const {
    const auto found = occurrences_.find(path);
    if (found == occurrences_.end()) {
        return {};
    }
    return found->second;
}

std::vector<ContainerOccurrence> BlockDataSet::getContainerOccurrences(std::string_view path) const {
    const std::string prefix = std::string(path) + '/';
    std::map<std::vector<std::int32_t>, std::int32_t> usbByIndices;
    for (auto it = occurrences_.lower_bound(prefix); it != occurrences_.end() && it->first.starts_with(prefix); ++it) {
        for (const iface::IPrintIdentifier* feld : it->second) {
            const std::span<const std::int32_t> indices = getContainerIndices(*feld, prefix);
            std::int32_t& usb = usbByIndices.try_emplace({indices.begin(), indices.end()}, -1).first->second;
            usb = std::max(usb, feld->getUsb());
        }
    }
    std::vector<ContainerOccurrence> containers;
    for (const auto& [indices, usb] : usbByIndices) {
        if (!indices.empty()) {
            containers.push_back({prefix, indices, usb});
        }
    }
    return containers;
}

print2::BaseIntrusivePtr<DataField> BlockDataSet::makeDataField(const iface::IPrintIdentifier& feld) const {
    const std::string feldtyp = daten_.getFeldtyp(feld);
    DataField::Content content{.kennung = feld.getName(),
                               .wert = daten_.getWert(feld),
                               .feldformat = feldtyp,
                               .format = daten_.getFormat(feld),
                               .nachkommastellen = daten_.getNachkommastellen(feld),
                               .vordefinierterTyp = isPredefined(feldtyp) ? feldtyp : std::string(),
                               .kennzahl = daten_.getKennzahl(feld),
                               .sachbereich = daten_.getSachbereich(feld),
                               .munoMarkierung = !daten_.getReferenzId(feld).empty()};
    auto item = std::make_shared<print2::DataItem>(content.kennung, makeProperties(daten_, feld, content));
    return std::make_shared<print2::DataItemDataField>(std::move(content), std::move(item));
}

}  // namespace vesk::host::print
