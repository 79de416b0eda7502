#include "comp/veskqov2/services/SelectListService.h"

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/veskqov2/data/MetaProperties.h"
#include "comp/veskqov2/logging/ScopeTracer.h"
#include "util/ResultCode.h"
#include "util/xml/XmlStreamWriter.h"

namespace vesk::qov2 {
namespace {

constexpr std::string_view kNamespace = "urn:vesk:auswahllisten:1";
constexpr std::string_view kOpenEnumeration = "NichtAbgeschlosseneEnumeration";

/// The values of each field, by its key.
using SelectLists = std::map<std::string, std::vector<std::string>>;

void addIfOpenEnumeration(const std::string& key, const rt::IMetaFeld& feld, SelectLists& lists) {
    const std::string* feldtyp = findIfSet(feld, rt::KEY_Feldtyp);
    if (feldtyp != nullptr && *feldtyp == kOpenEnumeration) {
        lists.try_emplace(key, rt::getProperty(feld, rt::KEY_EnumerationWerte));
    }
}

/// Appends the container's own fields, then those of its children, depth first.
void collectFields(const rt::IMetaContainer* container, rt::FelderListe& felder) {
    if (container == nullptr) {
        return;
    }
    const rt::FelderListe& own = rt::getProperty(*container, rt::KEY_FelderListe);
    felder.insert(felder.end(), own.begin(), own.end());
    for (const rt::IMetaContainer* child : rt::getProperty(*container, rt::KEY_ContainerListe)) {
        collectFields(child, felder);
    }
}

int collectOneList(const rt::IMetaDatenartVZApp& model, const std::string& key, SelectLists& lists) {
    const rt::IMetaFeld* feld = rt::findMetaFeld(model, key);
    if (feld == nullptr) {
        logDebug("Keine Informationen zu Feld ", key, " gefunden.");
        return util::VESK_GLOBAL_KEINE_DATEN_VORHANDEN;
    }
    addIfOpenEnumeration(key, *feld, lists);
    return util::VESK_OK;
}

int collectAllLists(const rt::IMetaDatenartVZApp& model, SelectLists& lists) {
    const bool* w29dv = findIfSet(model, rt::KEY_W29DV);
    const bool useUniquePath = w29dv != nullptr && *w29dv;
    for (const rt::IMetaContainer* container : rt::getProperty(model, rt::KEY_ContainerListe)) {
        rt::FelderListe felder;
        collectFields(container, felder);
        for (const rt::IMetaFeld* feld : felder) {
            const std::string* key = findIfSet(*feld, useUniquePath ? rt::KEY_PfadName : rt::KEY_Name);
            if (key == nullptr) {
                logError("Keine Informationen zu Feld Feldkennung gefunden.");
                return util::VESK_GLOBAL_INTERNER_FEHLER;
            }
            addIfOpenEnumeration(*key, *feld, lists);
        }
    }
    return util::VESK_OK;
}

void writeDocument(const SelectLists& lists, std::string& xml) {
    if (lists.empty()) {
        return;
    }
    util::xml::XmlStreamWriter writer(xml, "UTF-8", /*autoFormatting=*/true);
    writer.setDefaultNamespace(kNamespace);
    writer.writeStartDocument();
    writer.writeStartElement("VeskGetAuswahlListen");
    for (const auto& [key, werte] : lists) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement("Feldkennung", key);
        for (const std::string& wert : werte) {
            writer.writeTextElement("ListenElement", wert);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace

SelectListService::SelectListService(const rt::ITRValidator& validator, std::unique_ptr<iface::IHostContext> context)
    : BasePluginService(std::move(context)), model_(*validator.getMetaDatenartVZApp()) {}

int SelectListService::getSelectList(const std::string& feld, std::string& xml) const {
    const ScopeTracer tracer(LogLevel::Info, "vesk::qov2::SelectListService::getSelectList");
    SelectLists lists;
    int result = util::VESK_OK;
    try {
        result = feld.empty() ? collectAllLists(model_, lists) : collectOneList(model_, feld, lists);
    } catch (...) {
        writeDocument(lists, xml);
        throw;
    }
    writeDocument(lists, xml);
    if (result == util::VESK_OK && xml.empty()) {
        logInfo("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return util::VESK_GLOBAL_KEINE_DATEN_VORHANDEN;
    }
    return result;
}

}  // namespace vesk::qov2
