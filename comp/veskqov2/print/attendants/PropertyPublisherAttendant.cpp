/*
 * Copies the properties of a field's data item into the local variable store, each with its own
 * type, so that a template can read them by name. configure chooses how the names are formed and
 * has to run before the first field; until then they are passed through unchanged. For each
 * property processDataField asks getExportName for the variable's name and hands both to publish.
 * A property without a known name or with an unexpected type is logged, and the loop goes on with
 * the next.
 */
#include "comp/veskqov2/print/attendants/PropertyPublisherAttendant.h"

#include <algorithm>
#include <iterator>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/attendants/LocalVariables.h"
#include "util/text/CaseMapping.h"

namespace vesk::print2 {
namespace {

using Properties = DataItemSetVESKData2;

// A marker, not a variable name. getExportName returns it with true, so that a property held back
// on purpose is skipped silently, while an unknown one is logged as an error.
constexpr std::string_view kNotExported = "wird.nicht.exportiert";
/// Goes before whatever follows the index property's name.
constexpr std::string_view kIndexPrefix = "feld.index.";

struct ExportName {
    std::string_view property;
    std::string_view variable;
};

// Used in mapping mode alone and matched exactly, including case. A property added to the data
// item needs a row here, or each field that carries it logs an error. The index property has no
// row because getExportName handles it by its prefix.
constexpr ExportName kExportNames[] = {
    {Properties::getPropertyFeldkennung(), "feld.kennung"},
    {Properties::getPropertyKennzahl(), "feld.kennzahl"},
    {Properties::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
    {Properties::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
    {Properties::getPropertyMzi(), "feld.mzi"},
    {Properties::getPropertySachbereich(), "feld.sachbereich"},
    {Properties::getPropertySonderdruck(), "feld.sonderdruck"},
    {Properties::getPropertyUntersachbereich(), "feld.untersachbereich"},
    {Properties::getPropertyWert(), "feld.wert"},
    {Properties::getPropertyWertlaenge(), "feld.wert.laenge"},
    {Properties::getPropertyFormat(), "feld.format"},
    {Properties::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
    {Properties::getPropertyFeldformat(), kNotExported},
    {Properties::getPropertyReferenzId(), kNotExported},
};

// Each known type returns from its case, so the warning is reached only by a type value outside
// the three.
void publish(FormatStateVariables& variables, std::string_view name, const DataItemProperty& property) {
    switch (property.type) {
    case PropertyType::Text:
        variables.setStringVariable(name, property.text);
        return;
    case PropertyType::Int:
        variables.setIntVariable(name, property.intValue);
        return;
    case PropertyType::Unsigned:
        variables.setUnsignedVariable(name, property.unsignedValue);
        return;
    }
    qov2::logWarning("Unerwartete Typinformation, Property nicht exportiert: ", property.name);
}

}  // namespace

// "mapping" and "Mapping" select the table as well; any other value means passing through.
void PropertyPublisherAttendant::configure() {
    const bool mapping = util::toUpper(getProperties().getString("exportModus")) == "MAPPING";
    exportModus_ = mapping ? ExportModus::MAPPING : ExportModus::DURCHREICHEN;
}

void PropertyPublisherAttendant::processDataField(FormatState& state, const BaseIntrusivePtr<DataField>& field) {
    const auto variables = requireLocalVariables(state);
    if (!variables) {
        return;
    }
    // Other kinds of DataField carry no property list, so both the type and the presence of the
    // data item are tested before the loop.
    const auto* const itemField = dynamic_cast<const DataItemDataField*>(field.get());
    if (itemField == nullptr || !itemField->getDataItem()) {
        qov2::logError(
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
            "Data API benutzt werden!");
        return;
    }

    std::string name;
    for (const DataItemProperty& property : itemField->getDataItem()->getProperties()) {
        if (!getExportName(property.name, name)) {
            qov2::logError("Fehlende Information, worunter die Property [", property.name,
                           "] veroeffentlicht werden soll - wird ignoriert");
        } else if (name != kNotExported) {
            publish(*variables, name, property);
        }
    }
}

bool PropertyPublisherAttendant::getExportName(std::string_view property, std::string& exportName) const {
    if (exportModus_ == ExportModus::DURCHREICHEN) {
        exportName = property;
        return true;
    }
    // Compared by prefix, since the rest of the name varies: a remainder of "3" gives
    // "feld.index.3". This comes before the table search, so a row whose property began with the
    // index name would have no effect.
    if (constexpr std::string_view kIndex = Properties::getPropertyIndex(); property.starts_with(kIndex)) {
        exportName.assign(kIndexPrefix).append(property.substr(kIndex.size()));
        return true;
    }
    const auto* const found = std::ranges::find(kExportNames, property, &ExportName::property);
    if (found == std::end(kExportNames)) {
        return false;
    }
    exportName = found->variable;
    return true;
}

}  // namespace vesk::print2
