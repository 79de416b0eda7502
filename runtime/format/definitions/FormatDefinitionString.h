#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/ITableCache.h"
#include "runtime/format/definitions/FormatProperties.h"
#include "runtime/values/StringMap.h"

namespace tolvarrules_54_0 {

class CompiledPattern;

/// The format of a free text or of an enumeration. A closed enumeration accepts only its values; an open one merely
/// suggests them.
class FormatDefinitionString final : public IFormatDefinition {
public:
    explicit FormatDefinitionString(const FormatDeskriptorString& deskriptor);
    /// Throws `std::out_of_range` when column texts are missing.
    explicit FormatDefinitionString(const FormatDeskriptorEnumeration& deskriptor);
    explicit FormatDefinitionString(const FormatDeskriptorOffeneEnumeration& deskriptor);
    /// The cache must outlive the format. Throws `std::out_of_range` when the table or a column is missing or too
    /// short, and `std::invalid_argument` when values and display texts differ in number.
    FormatDefinitionString(const FormatDeskriptorTabellenEnumeration& deskriptor, const ITableCache& tableCache);

    /// Checks line breaks, then the pattern or the enumeration, then the length, in which CR LF counts once.
    /// Throws `std::runtime_error` when the pattern does not compile.
    FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(std::string_view key) const override { return properties_.getOr(key, leererWert); }
    std::string getNullWert(const IMetaDataValidierung& /*meta*/,
                            const DarstellungsInformation& /*darstellung*/) const override {
        return {};
    }
    FormatTyp getFormatTyp() const override { return FormatTyp::String; }
    /// Maps between the values of an enumeration and their display texts.
    std::string convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// By position in a closed enumeration, unlisted values last; otherwise as texts, ignoring case.
    int compare(const std::string& left, const std::string& right) const override;

    std::int32_t getDeklarierteMinLaenge() const { return deklarierteMinLaenge_; }
    std::int32_t getDeklarierteMaxLaenge() const { return deklarierteMaxLaenge_; }
    /// Whether the field's values are exempt from the formal check and from conversion. The caller sees to that.
    bool isOhnePruefung() const { return ohnePruefung_; }
    /// The field's own error text, or else the standard text for a value that is not listed.
    std::string getFehlertextOderStandard() const;
    /// The text that an enumeration value has in a column; empty when either is unknown.
    const std::string& getSpaltenwert(const std::string& wert, const std::string& spalte) const;
    /// The values of a table enumeration whose category columns hold these texts.
    const std::set<std::string>& getValuesForCategory(const std::vector<std::string>& kategorien) const;

private:
    void addCommonProperties(std::string feldtyp);
    void setClosedEnumeration(std::vector<std::string> werte);
    void addDisplayText(std::string_view wert, std::string_view oberflaechenwert);
    void buildDisplayColumn(const std::vector<std::string>& werte);
    void groupByCategory(const std::vector<std::string>& werte, TextListe kategorieSpalten);

    FormalResult checkText(std::string_view text, const FeldValidierungsKontext& kontext) const;
    const CompiledPattern& getCompiledMuster() const;
    bool isListed(std::string_view wert, const Darstellung& darstellung) const;
    const std::string* findTableText(const std::string& wert, const std::string& spalte) const;

    FormatProperties properties_;
    std::int32_t minLaenge_ = kNotSet;
    std::int32_t maxLaenge_ = kNotSet;
    std::int32_t deklarierteMinLaenge_ = kNotSet;
    std::int32_t deklarierteMaxLaenge_ = kNotSet;
    std::string muster_;
    /// Fetched from the pattern cache on first use.
    mutable std::atomic<const CompiledPattern*> compiledMuster_ = nullptr;
    std::string fehlertext_;
    bool zeilenumbruchErlaubt_ = false;
    bool ohnePruefung_ = false;

    /// The first position of each value of a closed enumeration; empty for every other format.
    StringMap<std::size_t> positionen_;
    std::vector<std::string> oberflaechenwerte_;
    StringMap<std::string> wertZuOberflaeche_;
    StringMap<std::string> oberflaecheZuWert_;
    CategoryValues spaltenwerte_;

    /// Null unless the values come from a table.
    const Tabelle* tabelle_ = nullptr;
    std::string schluesselSpalte_;
    std::map<std::vector<std::string>, std::set<std::string>> kategorieWerte_;
};

}  // namespace tolvarrules_54_0
