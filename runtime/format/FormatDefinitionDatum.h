#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/format/FormatProperties.h"
#include "runtime/format/IFormatDefinition.h"

namespace tolvarrules_54_0 {

struct DatumMitFormat;

/// The format of a single date, which may be partially known. Dates before 16 October 1583 are refused.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatDeskriptorDatum& deskriptor);

    FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(std::string_view key) const override { return properties_.getOr(key, leererWert); }
    std::string getNullWert(const IMetaDataValidierung& /*meta*/,
                            const DarstellungsInformation& /*darstellung*/) const override {
        return {};
    }
    FormatTyp getFormatTyp() const override { return FormatTyp::Datum; }
    /// Throws as the conversions of `Darstellung` do for a value that is no date.
    std::string convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// By the last day that each value can mean. Throws for a value that is no date.
    int compare(const std::string& left, const std::string& right) const override;

    /// The internal pattern of one date, such as "yyyyMMdd".
    virtual const std::string& getPattern() const { return pattern_; }
    /// Whether parts of the date may be written as zeros.
    bool isTeilbekannt() const { return teilbekanntheit_ != Teilbekanntheit::Bekannt; }

protected:
    /// `wertPattern` and `laenge` describe a whole value; they only make the properties.
    FormatDefinitionDatum(const FormatDeskriptorDatum& deskriptor, std::string_view feldtyp,
                          std::string_view wertPattern, std::size_t laenge);

    /// Whether years before 1900 are refused.
    bool hasZusatzPruefung() const { return zusatzPruefung_; }

private:
    /// `pattern` is the display pattern that messages show.
    FormalResult validateTeilbekanntheit(const DatumMitFormat& datum, const FeldValidierungsKontext& kontext,
                                         std::string_view pattern) const;

    FormatProperties properties_;
    std::string pattern_;
    bool zusatzPruefung_;
    Teilbekanntheit teilbekanntheit_;
};

}  // namespace tolvarrules_54_0
