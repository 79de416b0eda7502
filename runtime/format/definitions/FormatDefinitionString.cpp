/*
 * Checks, converts and compares the values of a text field, either free text limited by pattern
 * and length or an enumeration whose values come from a descriptor or a table column. The
 * constructors fill the lookup structures and the published properties; the public methods then
 * only read them, apart from a pattern pointer fetched on demand. A non-empty positionen_ marks a
 * closed enumeration and steers both checkText and compare. validate settles line breaks and hands
 * the text to checkText, which stops at the first check that fails.
 */
#include "runtime/format/definitions/FormatDefinitionString.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "runtime/format/FormalError.h"
#include "runtime/format/definitions/TextChecks.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/values/PatternCache.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

template <typename List>
void requireSize(const List& list, std::size_t size) {
    if (list.size() < size) {
        throw std::out_of_range("invalid vector subscript");
    }
}

std::vector<std::string> copyTexts(TextListe texts) {
    return {texts.begin(), texts.end()};
}

// Keeps the first occurrence of each text in order, so A, B, A becomes A, B. The views in seen
// point into texts and not into distinct, whose strings can move when the vector grows.
std::vector<std::string> withoutRepeats(const std::vector<std::string>& texts) {
    std::vector<std::string> distinct;
    std::unordered_set<std::string_view> seen;
    for (const std::string& text : texts) {
        if (seen.insert(text).second) {
            distinct.push_back(text);
        }
    }
    return distinct;
}

// The column texts lie in one flat list, value by value. With 2 values and 3 columns it must hold
// 6 texts, and the second value takes indexes 3 to 5. The size is checked up front because the
// loop reads without a check.
CategoryValues readSpaltenwerte(const FormatDeskriptorEnumeration& deskriptor) {
    requireSize(deskriptor.spaltenwerte, deskriptor.werte.size() * deskriptor.spaltennamen.size());
    CategoryValues spaltenwerte;
    std::size_t next = 0;
    for (const std::string_view wert : deskriptor.werte) {
        TextMap& row = spaltenwerte[std::string(wert)];
        for (const std::string_view spalte : deskriptor.spaltennamen) {
            row[std::string(spalte)] = deskriptor.spaltenwerte[next++];
        }
    }
    return spaltenwerte;
}

template <typename Map, typename Key>
const typename Map::mapped_type* findEntry(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

bool hasLineBreak(std::string_view text) {
    return std::ranges::any_of(text, [](char byte) { return byte == '\n' || byte == '\r'; });
}

FormalResult reportMismatch(std::string_view fehlertext, const FeldValidierungsKontext& kontext) {
    return reportFormalError(ErrorKey::kStringFalschesMuster, replaceFieldPlaceholders(fehlertext, kontext), kontext);
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const FormatDeskriptorString& deskriptor)
    : minLaenge_(deskriptor.minLaenge),
      maxLaenge_(deskriptor.maxLaenge),
      deklarierteMinLaenge_(deskriptor.deklarierteMinLaenge),
      deklarierteMaxLaenge_(deskriptor.deklarierteMaxLaenge),
      muster_(deskriptor.schnellesMuster.empty() ? deskriptor.muster : deskriptor.schnellesMuster),
      fehlertext_(deskriptor.fehlertext),
      zeilenumbruchErlaubt_(deskriptor.zeilenumbruchErlaubt),
      ohnePruefung_(deskriptor.ohnePruefung) {
    addCommonProperties("String");
    if (!fehlertext_.empty()) {
        properties_.add(KEY_Fehlertext, fehlertext_);
    }
}

FormatDefinitionString::FormatDefinitionString(const FormatDeskriptorEnumeration& deskriptor)
    : fehlertext_(deskriptor.fehlertext),
      oberflaechenwerte_(copyTexts(deskriptor.oberflaechenwerte)),
      spaltenwerte_(readSpaltenwerte(deskriptor)) {
    setClosedEnumeration(copyTexts(deskriptor.werte));
    // The lists may differ in length. With 3 values and 2 display texts the third value gets no
    // pair, and convert leaves it unchanged.
    for (std::size_t i = 0; i < std::min(deskriptor.werte.size(), oberflaechenwerte_.size()); ++i) {
        addDisplayText(deskriptor.werte[i], oberflaechenwerte_[i]);
    }
    properties_.add(KEY_EnumerationOberflaechenwerte, oberflaechenwerte_);
    properties_.add(KEY_EnumerationCategoryValues, spaltenwerte_);
    if (!deskriptor.sValue.empty()) {
        properties_.add(KEY_SValue, std::string(deskriptor.sValue));
    }
}

// positionen_ stays empty, so checkText does not reject a value for being unlisted.
FormatDefinitionString::FormatDefinitionString(const FormatDeskriptorOffeneEnumeration& deskriptor)
    : maxLaenge_(deskriptor.maxLaenge), deklarierteMaxLaenge_(deskriptor.maxLaenge) {
    addCommonProperties("NichtAbgeschlosseneEnumeration");
    properties_.add(KEY_EnumerationWerte, copyTexts(deskriptor.werte));
}

FormatDefinitionString::FormatDefinitionString(const FormatDeskriptorTabellenEnumeration& deskriptor,
                                               const ITableCache& tableCache)
    : minLaenge_(1),
      fehlertext_(deskriptor.fehlertext),
      tabelle_(&tableCache.getTable(deskriptor.tabellenname)),
      schluesselSpalte_(deskriptor.schluesselSpalte) {
    // werte keeps repeated keys because its indexes are the row numbers of the table; only the
    // list of accepted values is made distinct.
    const std::vector<std::string>& werte = getColumn(*tabelle_, schluesselSpalte_);
    setClosedEnumeration(withoutRepeats(werte));
    buildDisplayColumn(werte);
    // findTableText later reads columns with this prefix at a row of the key column. Checking them
    // here makes a short column fail at construction and not at some later lookup.
    for (const auto& [name, texts] : *tabelle_) {
        if (name.starts_with(schluesselSpalte_)) {
            requireSize(texts, werte.size());
        }
    }
    groupByCategory(werte, deskriptor.kategorieSpalten);
}

// Reads minLaenge_ and maxLaenge_, so both must be set before the call. An unset minimum is
// published as 1, while the member that checkText uses stays unset.
void FormatDefinitionString::addCommonProperties(std::string feldtyp) {
    properties_.add(KEY_Feldtyp, std::move(feldtyp));
    properties_.add(KEY_MinLaenge, minLaenge_ == kNotSet ? 1 : minLaenge_);
    properties_.add(KEY_MaxLaenge, maxLaenge_);
}

void FormatDefinitionString::setClosedEnumeration(std::vector<std::string> werte) {
    // emplace ignores a key that is already present, so A, B, A gives A position 0 and B position
    // 1. The loop must finish before werte is moved into the properties.
    for (std::size_t position = 0; position < werte.size(); ++position) {
        positionen_.emplace(werte[position], position);
    }
    addCommonProperties("Enumeration");
    properties_.add(KEY_Fehlertext, fehlertext_);
    properties_.add(KEY_EnumerationWerte, std::move(werte));
}

// The first pair wins in each direction. If the values 1 and 2 both show Ja, both convert to Ja,
// but Ja converts back to 1.
void FormatDefinitionString::addDisplayText(std::string_view wert, std::string_view oberflaechenwert) {
    wertZuOberflaeche_.emplace(wert, oberflaechenwert);
    oberflaecheZuWert_.emplace(oberflaechenwert, wert);
}

void FormatDefinitionString::buildDisplayColumn(const std::vector<std::string>& werte) {
    const std::string anzeigeSpalte = schluesselSpalte_ + "_Display";
    const std::vector<std::string>* texts = findEntry(*tabelle_, anzeigeSpalte);
    // The display column is optional. Without it both maps stay empty, so convert returns texts
    // unchanged and isListed compares with the internal values.
    if (texts == nullptr) {
        return;
    }
    if (texts->size() != werte.size()) {
        throw std::invalid_argument("Inconsistent table for columns " + schluesselSpalte_ + " and " + anzeigeSpalte);
    }
    for (std::size_t row = 0; row < werte.size(); ++row) {
        addDisplayText(werte[row], (*texts)[row]);
    }
    oberflaechenwerte_ = withoutRepeats(*texts);
    properties_.add(KEY_EnumerationOberflaechenwerte, oberflaechenwerte_);
}

// The category texts of a row, in the order of kategorieSpalten, form the key: a row with value 7
// and the texts X and Y adds 7 to the set for X, Y. Without category columns all rows share the
// empty key.
void FormatDefinitionString::groupByCategory(const std::vector<std::string>& werte, TextListe kategorieSpalten) {
    for (std::size_t row = 0; row < werte.size(); ++row) {
        std::vector<std::string> kategorien;
        for (const std::string_view spalte : kategorieSpalten) {
            const std::vector<std::string>& texts = getColumn(*tabelle_, spalte);
            requireSize(texts, werte.size());
            kategorien.push_back(texts[row]);
        }
        kategorieWerte_[std::move(kategorien)].insert(werte[row]);
    }
}

FormalResult FormatDefinitionString::validate(const FeldValidierungsKontext& kontext,
                                              const IMetaDataValidierung& /*meta*/) const {
    const std::string& wert = kontext.getFeldWert();
    if (!hasLineBreak(wert)) {
        return checkText(wert, kontext);
    }
    if (!zeilenumbruchErlaubt_) {
        return reportFormalError(ErrorKey::kStringMitNewline, getFormalErrorText(FormalErrorId::StringMitNewline),
                                 kontext);
    }
    // The text a, CR, LF, b is checked as 3 characters instead of 4, and the pattern sees this
    // shortened form too. A CR without LF stays.
    return checkText(RtString::replaceAll(wert, "\r\n", "\n"), kontext);
}

// Enumerations have no pattern and other formats have no positions, so at most one of the first
// two checks applies. A pattern mismatch reports the field's own error text as it is; an unlisted
// value can fall back to the standard text.
FormalResult FormatDefinitionString::checkText(std::string_view text, const FeldValidierungsKontext& kontext) const {
    if (!muster_.empty() && !getCompiledMuster().matches(text)) {
        return reportMismatch(fehlertext_, kontext);
    }
    if (!positionen_.empty() && !isListed(text, kontext.getDarstellung())) {
        return reportMismatch(getFehlertextOderStandard(), kontext);
    }
    return checkTextLength(text, minLaenge_, maxLaenge_, kontext);
}

// If fetching the pattern throws, nothing is stored, so the next call tries again.
const CompiledPattern& FormatDefinitionString::getCompiledMuster() const {
    const CompiledPattern* pattern = compiledMuster_.load();
    if (pattern == nullptr) {
        // Threads that meet here all store the same pointer.
        pattern = &getCachedPattern(muster_);
        compiledMuster_.store(pattern);
    }
    return *pattern;
}

// When enumerations are converted for display, the field holds a display text, so an internal
// value passes only if it is also a display text.
bool FormatDefinitionString::isListed(std::string_view wert, const Darstellung& darstellung) const {
    if (darstellung.isKonvertiereEnumerationen() && !wertZuOberflaeche_.empty()) {
        return std::ranges::find(oberflaechenwerte_, wert) != oberflaechenwerte_.end();
    }
    return positionen_.contains(wert);
}

std::string FormatDefinitionString::convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                                            const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!darstellung.isKonvertiereEnumerationen()) {
        return wert;
    }
    const std::string* converted = findEntry(toDisplay ? wertZuOberflaeche_ : oberflaecheZuWert_, wert);
    return converted != nullptr ? *converted : wert;
}

int FormatDefinitionString::compare(const std::string& left, const std::string& right) const {
    if (positionen_.empty()) {
        return compareIgnoringCase(left, right);
    }
    // An unlisted value gets npos, the largest size_t. With A at 0 and B at 1, comparing B with an
    // unlisted X sets 1 against npos, so B comes first; two unlisted values compare as equal.
    const auto positionOf = [this](const std::string& wert) {
        const std::size_t* position = findEntry(positionen_, wert);
        return position != nullptr ? *position : std::string::npos;
    };
    return toSign(positionOf(left) <=> positionOf(right));
}

std::string FormatDefinitionString::getFehlertextOderStandard() const {
    return fehlertext_.empty() ? getFormalErrorText(FormalErrorId::EnumerationWertFalsch) : fehlertext_;
}

const std::string& FormatDefinitionString::getSpaltenwert(const std::string& wert, const std::string& spalte) const {
    static const std::string kNoText;
    const std::string* text = nullptr;
    if (tabelle_ != nullptr) {
        text = findTableText(wert, spalte);
    } else if (const TextMap* row = findEntry(spaltenwerte_, wert)) {
        text = findEntry(*row, spalte);
    }
    return text != nullptr ? *text : kNoText;
}

// For the key column K and the column Name this reads the table column K.Name. A key that occurs
// in several rows yields the text of its first row.
const std::string* FormatDefinitionString::findTableText(const std::string& wert, const std::string& spalte) const {
    const std::vector<std::string>& werte = getColumn(*tabelle_, schluesselSpalte_);
    const auto row = std::ranges::find(werte, wert);
    const std::vector<std::string>* texts = findEntry(*tabelle_, schluesselSpalte_ + "." + spalte);
    if (row == werte.end() || texts == nullptr) {
        return nullptr;
    }
    return &texts->at(static_cast<std::size_t>(row - werte.begin()));
}

// The texts must match the category columns in number and order, because the whole list is the
// lookup key.
const std::set<std::string>& FormatDefinitionString::getValuesForCategory(
    const std::vector<std::string>& kategorien) const {
    static const std::set<std::string> kNoValues;
    const std::set<std::string>* werte = findEntry(kategorieWerte_, kategorien);
    return werte != nullptr ? *werte : kNoValues;
}

}  // namespace tolvarrules_54_0
