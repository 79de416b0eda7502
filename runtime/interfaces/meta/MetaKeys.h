#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "runtime/interfaces/meta/IMetaEntity.h"

namespace tolvarrules_54_0 {

class IXMLReader;
class IXMLWriter;

using ContainerListe = std::vector<const IMetaContainer*>;
using FelderListe = std::vector<const IMetaFeld*>;
using TextMap = std::map<std::string, std::string>;
/// For each value of an enumeration, its text in each column.
using CategoryValues = std::map<std::string, TextMap>;
/// For the indices of an occurrence, its Sachbereich and Kennzahl.
using SbKzMap = std::map<Indices, std::pair<std::string, std::string>>;

/// A key of the meta model, with the type of the value held under it.
template <typename T>
struct MetaKey {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
    friend constexpr bool operator==(MetaKey key, std::string_view other) { return key.text == other; }
};

// Keys of the data kind.
inline constexpr MetaKey<std::string> KEY_Datenart{"Datenart"};
/// The assessment year; unset when the data kind has none.
inline constexpr MetaKey<std::string> KEY_VZ{"VZ"};
/// May be unset.
inline constexpr MetaKey<std::string> KEY_AppVersion{"AppVersion"};
inline constexpr MetaKey<std::string> KEY_Anwendung{"Anwendung"};
inline constexpr MetaKey<std::string> KEY_Version{"Version"};
inline constexpr MetaKey<std::string> KEY_BranchUrsprung{"BranchUrsprung"};
inline constexpr MetaKey<char> KEY_Dezimaltrenner{"Dezimaltrenner"};
inline constexpr MetaKey<bool> KEY_VZbasiert{"VZbasiert"};
inline constexpr MetaKey<const IXMLReader*> KEY_XMLReader{"XMLReader"};
inline constexpr MetaKey<const IXMLWriter*> KEY_XMLWriter{"XMLWriter"};
/// Whether some container has index fields.
inline constexpr MetaKey<bool> KEY_IndexFields{"IndexFields"};
inline constexpr MetaKey<bool> KEY_qXMLRootGroupLevelAsRoot{"qXMLRootGroupLevelAsRoot"};
inline constexpr MetaKey<std::string> KEY_qXMLRootElementName{"qXMLRootElementName"};
inline constexpr MetaKey<std::string> KEY_qXMLSchemaSpecificationVersion{"qXMLSchemaSpecificationVersion"};
/// The namespace URI of the payload.
inline constexpr MetaKey<std::string> KEY_DVLNamespace{"DVLNamespace"};
inline constexpr MetaKey<std::string> KEY_AnhaengeVersion{"AnhaengeVersion"};
inline constexpr MetaKey<std::string> KEY_AnhaengeNamespace{"AnhaengeNamespace"};
/// Whether the payload writer accepts the model.
inline constexpr MetaKey<bool> KEY_W29DV{"W29DV"};

// Keys of the data kind that need a parameter; see the lookups below.
inline constexpr MetaKey<const IMetaContainer*> KEY_MetaContainer{"MetaContainer"};
inline constexpr MetaKey<const IMetaFeld*> KEY_MetaFeld{"MetaFeld"};
inline constexpr MetaKey<const IMetaFeld*> KEY_MetaFeldUnique{"MetaFeldEindeutig"};
inline constexpr MetaKey<TextMap> KEY_ALL_AnnotatedEntities{"ALL_AnnotatedEntities"};

// Keys of several kinds of entity.
/// Of any entity; unset when it has none.
inline constexpr MetaKey<TextMap> KEY_Annotation{"Annotation"};
/// The direct child containers of the data kind or of a container.
inline constexpr MetaKey<ContainerListe> KEY_ContainerListe{"ContainerListe"};
/// The last element of the path of a field or container.
inline constexpr MetaKey<std::string> KEY_Name{"Name"};
inline constexpr MetaKey<std::string> KEY_PfadName{"PfadName"};
/// The largest index of each level of a field or container.
inline constexpr MetaKey<Indices> KEY_MaxIndices{"MaxIndices"};

// Keys of a field.
inline constexpr MetaKey<std::string> KEY_UniqueName{"UniqueName"};
inline constexpr MetaKey<std::int32_t> KEY_MaxZeile{"MaxZeile"};
/// The number of the field; with parameters, the check of a single value.
inline constexpr MetaKey<std::int32_t> KEY_Validierung{"Validierung"};
inline constexpr MetaKey<char> KEY_DezimalTrenner{"DezimalTrenner"};
inline constexpr MetaKey<std::string> KEY_FormatKennzeichen{"FormatKennzeichen"};
inline constexpr MetaKey<std::string> KEY_Sonderdruck{"Sonderdruck"};
inline constexpr MetaKey<std::string> KEY_EingefuegtKennzeichen{"EingefuegtKennzeichen"};
inline constexpr MetaKey<std::string> KEY_VordruckZeilennummer{"VordruckZeilennummer"};
inline constexpr MetaKey<bool> KEY_TransientField{"TransientField"};
inline constexpr MetaKey<bool> KEY_ExplicitlyMandatory{"ExplicitlyMandatory"};
inline constexpr MetaKey<bool> KEY_IndexField{"IndexField"};
inline constexpr MetaKey<std::int32_t> KEY_HierarchyLevel4UsbMapping{"HierarchyLevel4UsbMapping"};
/// May be unset.
inline constexpr MetaKey<Indices> KEY_SbKzRepetition1{"SbKzRepetition1"};
inline constexpr MetaKey<SbKzMap> KEY_SbKz{"SbKz"};
/// The index field whose value selects the form row, or null.
inline constexpr MetaKey<const IMetaFeld*> KEY_IndexFieldRequired4SbKzQuery{"IndexFieldRequired4SbKzQuery"};
/// Set for explicitly mandatory fields only.
inline constexpr MetaKey<std::string> KEY_CustomErrorMessageForRequired{"CustomErrorMessageForRequired"};
/// Admissible, but never set.
inline constexpr MetaKey<std::string> KEY_EnumerationFreitextBezeichnung{"EnumerationFreitextBezeichnung"};
/// Admissible, but never set.
inline constexpr MetaKey<std::int32_t> KEY_InterneNr{"InterneNr"};

// Keys of a field that its format definition answers; unset where the format has no such property.
inline constexpr MetaKey<std::string> KEY_Feldtyp{"Feldtyp"};
inline constexpr MetaKey<std::int32_t> KEY_MinLaenge{"MinLaenge"};
inline constexpr MetaKey<std::int32_t> KEY_MaxLaenge{"MaxLaenge"};
inline constexpr MetaKey<std::string> KEY_Fehlertext{"Fehlertext"};
inline constexpr MetaKey<std::int32_t> KEY_Nachkommastellen{"Nachkommastellen"};
inline constexpr MetaKey<std::string> KEY_Format{"Format"};
inline constexpr MetaKey<std::string> KEY_WertWahr{"WertWahr"};
inline constexpr MetaKey<std::string> KEY_WertFalsch{"WertFalsch"};
inline constexpr MetaKey<std::string> KEY_SValue{"SValue"};
inline constexpr MetaKey<std::vector<std::string>> KEY_EnumerationWerte{"EnumerationWerte"};
inline constexpr MetaKey<std::vector<std::string>> KEY_EnumerationOberflaechenwerte{"EnumerationOberflaechenwerte"};
inline constexpr MetaKey<CategoryValues> KEY_EnumerationCategoryValues{"EnumerationCategoryValues"};

// Keys of a container.
inline constexpr MetaKey<FelderListe> KEY_FelderListe{"FelderListe"};
inline constexpr MetaKey<const FelderListe*> KEY_ContainerIndexFields{"IndexFields"};
/// May be unset.
inline constexpr MetaKey<std::int32_t> KEY_MaxIndex{"MaxIndex"};
/// May be unset.
inline constexpr MetaKey<std::int32_t> KEY_MaxUSB{"MaxUSB"};
/// The field that numbers the usb units of a top-level container, or null.
inline constexpr MetaKey<const IMetaFeld*> KEY_USBIndexFeld{"USBIndexFeld"};

/// The value under `key` of an entity or a format definition. Throws `boost::bad_any_cast` when it is unset.
template <typename Entity, typename T>
const T& getProperty(const Entity& entity, MetaKey<T> key) {
    return boost::any_cast<const T&>(entity.getWert(key.text));
}

/// The value under `key` of an entity or a format definition; null when it is unset.
template <typename Entity, typename T>
const T* findProperty(const Entity& entity, MetaKey<T> key) {
    return boost::any_cast<T>(&entity.getWert(key.text));
}

/// The field with this path or, for a text that does not begin with '/', this unique name; null when there is none.
const IMetaFeld* findMetaFeld(const IMetaDatenartVZApp& model, std::string_view pathOrUniqueName);

/// The field with this unique name; null when there is none.
const IMetaFeld* findMetaFeldUnique(const IMetaDatenartVZApp& model, std::string_view uniqueName);

/// The container with this path; null when there is none.
const IMetaContainer* findMetaContainer(const IMetaDatenartVZApp& model, std::string_view path);

/// The value of one annotation of an entity.
std::optional<std::string> findAnnotation(const IParameterizedMetaEntity& entity, std::string_view annotation);

/// The value of an annotation for each entity that carries it, by path; the data kind has the empty path.
TextMap getAnnotatedEntities(const IMetaDatenartVZApp& model, std::string_view annotation);

}  // namespace tolvarrules_54_0
