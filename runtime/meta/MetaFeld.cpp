/*
 * Builds the properties of one field from its record and format, and answers lookups by key and by
 * position in the form. Construction comes first, then `buildIndexProperties`, which needs the
 * limits of the container, and `linkSbKzIndexFeld`, which needs the other fields; `getKennzahl`
 * and `getSachbereich` depend on both. A read by key prefers the field's own value and turns to
 * the format only for the format keys. A position is checked against the limits, turned into a key
 * and looked up in the map made from the form rows.
 */
#include "runtime/meta/MetaFeld.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "runtime/format/definitions/FormatDefinitionString.h"
#include "runtime/format/definitions/FormatFactory.h"
#include "runtime/messages/DefaultFehlerLookup.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/values/ElementPath.h"
#include "runtime/values/FindIndex.h"
#include "runtime/values/RtString.h"
#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {
namespace {

/// The keys that the format answers, unless the field holds a value of its own for them.
constexpr std::string_view kFormatKeys[] = {KEY_MinLaenge,
                                            KEY_MaxLaenge,
                                            KEY_Feldtyp,
                                            KEY_Fehlertext,
                                            KEY_Nachkommastellen,
                                            KEY_Format,
                                            KEY_WertWahr,
                                            KEY_WertFalsch,
                                            KEY_EnumerationWerte,
                                            KEY_EnumerationOberflaechenwerte,
                                            KEY_EnumerationCategoryValues,
                                            KEY_SValue};

// `MetaEntity` keeps only a reference to its keys, so the set is static and shared by the fields.
const SchluesselMenge& feldKeys() {
    static const SchluesselMenge kKeys = [] {
        SchluesselMenge keys = makeSchluesselMenge({KEY_Name,
                                                    KEY_PfadName,
                                                    KEY_MaxZeile,
                                                    KEY_DezimalTrenner,
                                                    KEY_FormatKennzeichen,
                                                    KEY_UniqueName,
                                                    KEY_Sonderdruck,
                                                    KEY_EingefuegtKennzeichen,
                                                    KEY_EnumerationFreitextBezeichnung,
                                                    KEY_VordruckZeilennummer,
                                                    KEY_MaxIndices,
                                                    KEY_ExplicitlyMandatory,
                                                    KEY_InterneNr,
                                                    KEY_Validierung,
                                                    KEY_TransientField,
                                                    KEY_SbKzRepetition1,
                                                    KEY_SbKz,
                                                    KEY_IndexFieldRequired4SbKzQuery,
                                                    KEY_IndexField,
                                                    KEY_HierarchyLevel4UsbMapping,
                                                    KEY_CustomErrorMessageForRequired,
                                                    KEY_Annotation});
        // The format keys must be admissible here too: `getWert` asks the field's own store first
        // and would otherwise get an exception instead of the empty value that sends it on to the
        // format.
        keys.insert(std::begin(kFormatKeys), std::end(kFormatKeys));
        return keys;
    }();
    return kKeys;
}

/// The position, from 0, of a value in the enumeration of a field; -1 when it has no such value.
int findEnumerationIndex(const IMetaFeld& feld, const std::string& wert) {
    const auto* werte = findProperty(feld, KEY_EnumerationWerte);
    return werte != nullptr ? findIndex(*werte, wert) : -1;
}

}  // namespace

// The table cache is handed over as a callable, so a model without one throws only if the format
// asks for it. `formZeilen_` is a view, so the form rows must outlive the field. `maxIndices_`
// starts with the field's own limit alone until `buildIndexProperties` replaces it.
MetaFeld::MetaFeld(const MetaDatenartVZApp& datenart, const FeldDeskriptor& record, TextMap annotations)
    : datenart_(datenart),
      format_(createFormatDefinition(record.format, [&]() -> const ITableCache& { return datenart.getTableCache(); })),
      properties_(feldKeys()),
      uniqueName_(record.uniqueName),
      pfadName_(record.pfad),
      maxIndices_{record.maxZeile},
      nummer_(record.nummer),
      indexField_(record.indexField),
      formZeilen_(record.formZeilen),
      sbKzIndexFeldName_(record.sbKzIndexFeld) {
    setRecordProperties(record);
    if (!annotations.empty()) {
        properties_.setProperty(KEY_Annotation, std::move(annotations));
    }
    // A record may name no format. The field can still be built, but reading a format key that has
    // no own value then throws in `getFormat`.
    if (format_ != nullptr) {
        setFormatProperties();
    }
}

MetaFeld::~MetaFeld() = default;

const boost::any& MetaFeld::getWert(std::string_view key) const {
    const boost::any& own = properties_.getWert(key);
    // An own value hides the one of the format, which is how the lengths and error text from
    // `setFormatProperties` take effect.
    if (own.empty() && std::ranges::find(kFormatKeys, key) != std::end(kFormatKeys)) {
        return getFormat().getWert(key);
    }
    return own;
}

boost::any MetaFeld::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    // With parameters this key runs a check of a value; through plain `getWert` it gives the
    // number from the record.
    if (key == KEY_Validierung) {
        return validateWert(parameter);
    }
    if (key == KEY_MaxLaenge || key == KEY_MinLaenge) {
        return getLaenge(key, parameter);
    }
    if (key == KEY_Annotation) {
        return properties_.getAnnotationWert(key, parameter);
    }
    return getWert(key);
}

// The pair holds the Sachbereich first and the Kennzahl second. A position that is invalid or has
// no form row gives an empty text, not an exception.
const std::string& MetaFeld::getKennzahl(const Indices& indices, const std::string& indexFeldWert) const {
    return findSbKz(indices, indexFeldWert).second;
}

const std::string& MetaFeld::getSachbereich(const Indices& indices, const std::string& indexFeldWert) const {
    return findSbKz(indices, indexFeldWert).first;
}

const IFormatDefinition& MetaFeld::getFormat() const {
    if (format_ == nullptr) {
        throw std::runtime_error("Fuer das Feld '" + pfadName_ + "' ist kein Format definiert.");
    }
    return *format_;
}

int MetaFeld::getVZJahr() const {
    const std::string* vz = findProperty(datenart_, KEY_VZ);
    return vz != nullptr ? RtString::toInt(*vz) : kDefaultVZJahr;
}

void MetaFeld::buildIndexProperties(const IMetaContainer& container) {
    // The limits must be computed before `buildSbKz`, which walks `maxIndices_` to lay out its
    // keys.
    maxIndices_ = computeMaxIndices(container);
    properties_.setProperty(KEY_MaxIndices, maxIndices_);
    properties_.setProperty(KEY_SbKz, buildSbKz());
}

void MetaFeld::linkSbKzIndexFeld() {
    // The result is null when the model has no such field; `isSbKzQueryValid` then accepts only
    // queries without an index value.
    sbKzIndexFeld_ = datenart_.findFeld(sbKzIndexFeldName_);
    properties_.setProperty(KEY_IndexFieldRequired4SbKzQuery, sbKzIndexFeld_);
}

void MetaFeld::setRecordProperties(const FeldDeskriptor& record) {
    properties_.setProperty(KEY_Name, getLastPathElement(record.pfad));
    properties_.setProperty(KEY_UniqueName, record.uniqueName);
    properties_.setProperty(KEY_PfadName, record.pfad);
    properties_.setProperty(KEY_MaxZeile, record.maxZeile);
    properties_.setProperty(KEY_Validierung, record.nummer);
    properties_.setProperty(KEY_DezimalTrenner, getProperty(datenart_, KEY_Dezimaltrenner));
    properties_.setProperty(KEY_FormatKennzeichen, record.formatKennzeichen);
    properties_.setProperty(KEY_EingefuegtKennzeichen, record.eingefuegtKennzeichen);
    properties_.setProperty(KEY_Sonderdruck, record.sonderdruck);
    properties_.setProperty(KEY_VordruckZeilennummer, record.vordruckZeilennummer);
    properties_.setProperty(KEY_TransientField, record.transientField);
    properties_.setProperty(KEY_ExplicitlyMandatory, record.explicitlyMandatory);
    properties_.setProperty(KEY_IndexField, record.indexField);
    properties_.setProperty(KEY_HierarchyLevel4UsbMapping, record.usbHierarchieEbene);
    // Left unset when the record lists no levels, so that `makeSbKzKey` finds nothing to
    // overwrite.
    if (!record.sbKzRepetition1.empty()) {
        properties_.setProperty(KEY_SbKzRepetition1,
                                Indices(record.sbKzRepetition1.begin(), record.sbKzRepetition1.end()));
    }
    // Other fields leave this key unset, so it reads as empty. A mandatory field without a message
    // of its own gets the standard one.
    if (record.explicitlyMandatory) {
        properties_.setProperty(KEY_CustomErrorMessageForRequired,
                                record.pflichtfeldMeldung.empty() ? getFormalErrorText(FormalErrorId::MandatoryField)
                                                                  : std::string(record.pflichtfeldMeldung));
    }
}

void MetaFeld::setFormatProperties() {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_.get());
    // An enumeration returns early and so leaves its category values to the format.
    if (text != nullptr && getFeldtyp() == "Enumeration") {
        properties_.setProperty(KEY_Fehlertext, text->getFehlertextOderStandard());
        setEnumerationLengths();
        return;
    }
    // The stored `boost::any` is not empty even though the `CategoryValues` in it is, so `getWert`
    // stops here and does not ask the format.
    properties_.setProperty(KEY_EnumerationCategoryValues, CategoryValues{});
    if (text != nullptr && getFeldtyp() == "String") {
        properties_.setProperty(KEY_MinLaenge, text->getDeklarierteMinLaenge());
        properties_.setProperty(KEY_MaxLaenge, text->getDeklarierteMaxLaenge());
    }
}

void MetaFeld::setEnumerationLengths() {
    const auto* werte = findProperty(getFormat(), KEY_EnumerationWerte);
    // An empty list has no shortest or longest element to dereference. No own lengths are set
    // then, and a read falls through to the format.
    if (werte == nullptr || werte->empty()) {
        return;
    }
    // The values "1", "20" and "100" give a "MinLaenge" of 1 and a "MaxLaenge" of 3.
    const auto [shortest, longest] = std::ranges::minmax_element(*werte, {}, utf8Length);
    properties_.setProperty(KEY_MinLaenge, utf8Length(*shortest));
    properties_.setProperty(KEY_MaxLaenge, utf8Length(*longest));
}

const std::string& MetaFeld::getFeldtyp() const {
    return getProperty(getFormat(), KEY_Feldtyp);
}

Indices MetaFeld::computeMaxIndices(const IMetaContainer& container) const {
    // A container without a limit has the entry 0 in its own list, but none in the list of a field.
    Indices maxIndices = getProperty(container, KEY_MaxIndices);
    std::erase(maxIndices, 0);
    // Added after the erase, so the field's own limit stays, and stays last, even if it is 0.
    // Container limits {5, 0, 3} and a "MaxZeile" of 2 give {5, 3, 2}.
    maxIndices.push_back(getProperty(properties_, KEY_MaxZeile));
    return maxIndices;
}

SbKzMap MetaFeld::buildSbKz() const {
    SbKzMap sbKz;
    for (const FeldFormZeile& zeile : formZeilen_) {
        Indices key;
        std::size_t next = 0;
        for (const std::int32_t maxIndex : maxIndices_) {
            // A form row lists indices only for levels that can repeat; a level with a limit of 1
            // or less gets a fixed 1 and uses up none. With limits {1, 5, 1} and a row with the
            // index {3}, the key is {1, 3, 1}. A row with too few indices makes `at` throw.
            key.push_back(maxIndex <= 1 ? 1 : zeile.indizes.at(next++));
        }
        // If two rows give the same key, the later one replaces the earlier.
        sbKz.insert_or_assign(std::move(key), SbKz(zeile.sachbereich, zeile.kennzahl));
    }
    return sbKz;
}

const MetaFeld::SbKz& MetaFeld::findSbKz(const Indices& indices, const std::string& indexFeldWert) const {
    static const SbKz kNone;
    // The validity check must come before `makeSbKzKey`, which uses the enumeration position
    // without testing it for -1. `kNone` is static because callers receive references into it.
    if (formZeilen_.empty() || !isSbKzQueryValid(indices, indexFeldWert)) {
        return kNone;
    }
    const SbKzMap& sbKz = getProperty(properties_, KEY_SbKz);
    const auto found = sbKz.find(makeSbKzKey(indices, indexFeldWert));
    return found == sbKz.end() ? kNone : found->second;
}

bool MetaFeld::isSbKzQueryValid(const Indices& indices, const std::string& indexFeldWert) const {
    const auto isWithin = [](std::int32_t index, std::int32_t maxIndex) { return index >= 1 && index <= maxIndex; };
    // `equal` also fails when the lengths differ. With limits {1, 5}, the indices {1, 5} pass,
    // while {1, 6}, {0, 2} and {1} do not.
    if (!std::ranges::equal(indices, maxIndices_, isWithin)) {
        return false;
    }
    // An index value is required exactly when the field has an index field, and must then be one
    // of that field's enumeration values.
    if (sbKzIndexFeld_ == nullptr) {
        return indexFeldWert.empty();
    }
    return !indexFeldWert.empty() && findEnumerationIndex(*sbKzIndexFeld_, indexFeldWert) >= 0;
}

Indices MetaFeld::makeSbKzKey(Indices indices, const std::string& indexFeldWert) const {
    if (sbKzIndexFeld_ != nullptr) {
        // The form orders the rows of the index field's group by its value, not as the data do.
        const auto groupLevel = std::ranges::count(getProperty(*sbKzIndexFeld_, KEY_PfadName), '/') - 2;
        // The number of slashes in the index field's path, less 2, is the position to replace:
        // "/A/B/C" has three, so entry 1 changes. The third enumeration value has position 2 and
        // becomes 3, so the indices {1, 4} turn into {1, 3}.
        indices.at(groupLevel) = findEnumerationIndex(*sbKzIndexFeld_, indexFeldWert) + 1;
    }
    // Runs after the replacement above, so a level listed here ends as 1 even if the index field
    // has just set it. Levels count from 0: with level 0 listed, {2, 4} looks up {1, 4}, and only
    // a row with 1 at that level can match.
    if (const Indices* levels = findProperty(properties_, KEY_SbKzRepetition1)) {
        for (const std::int32_t level : *levels) {
            indices.at(level) = 1;
        }
    }
    return indices;
}

}  // namespace tolvarrules_54_0
