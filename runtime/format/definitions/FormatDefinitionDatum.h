#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/definitions/FormatProperties.h"
#include "runtime/messages/FormalErrorId.h"
#include "runtime/values/date/DateTime.h"
#include "runtime/values/date/DatumMitFormat.h"

namespace tolvarrules_54_0 {

/// What is reported for a date that cannot be read, by the reason. One set for each position of a date.
struct DateErrors {
    std::string_view key;
    FormalErrorId format;
    FormalErrorId year;
    FormalErrorId month;
    FormalErrorId leapDay;
    FormalErrorId day;
};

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
    static constexpr std::string_view kRangeFormat = "<timeIntervalFormat>";

    /// `wertPattern` and `laenge` describe a whole value; they only make the properties.
    FormatDefinitionDatum(const FormatDeskriptorDatum& deskriptor, std::string_view feldtyp,
                          std::string_view wertPattern, std::int32_t laenge);

    /// A pattern as messages show it: "TT.MM.JJJJ" for "d.M.yyyy".
    static std::string toDateFormatText(std::string_view pattern);
    /// Not-a-date-time when the value is no real date in its pattern.
    static DateTime readDate(const DatumMitFormat& datum);
    static bool isBeforeEarliestDay(const DateTime& date);
    /// Whether the year lies before 1900 and the format refuses such years.
    bool isRefusedYear(int year) const;

    static FormalResult reportError(const FeldValidierungsKontext& kontext, std::string_view placeholder,
                                    std::string_view value, FormalErrorId id, std::string_view key);
    /// Says as precisely as possible why `readDate` failed.
    FormalResult reportDateError(const DatumMitFormat& datum, std::string_view dateFormat,
                                 const FeldValidierungsKontext& kontext, std::string_view rangeFormat,
                                 const DateErrors& errors) const;

private:
    struct Param {
        std::string_view placeholder;
        std::string_view value;
    };

    static FormalResult reportErrorWithParams(const FeldValidierungsKontext& kontext,
                                              std::initializer_list<Param> params, FormalErrorId id,
                                              std::string_view key);

    /// `pattern` is the display pattern that messages show.
    FormalResult validateTeilbekanntheit(const DatumMitFormat& datum, const FeldValidierungsKontext& kontext,
                                         std::string_view pattern) const;

    FormatProperties properties_;
    std::string pattern_;
    bool zusatzPruefung_;
    Teilbekanntheit teilbekanntheit_;
};

}  // namespace tolvarrules_54_0
