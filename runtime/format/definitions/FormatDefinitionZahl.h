#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/definitions/FormatProperties.h"
#include "runtime/format/definitions/NumberFault.h"
#include "runtime/values/RationalNumber.h"

namespace tolvarrules_54_0 {

/// The format of a number or an amount of money, written with the display decimal separator.
class FormatDefinitionZahl final : public IFormatDefinition {
public:
    /// Throws `std::runtime_error` for a bound that is not a number.
    explicit FormatDefinitionZahl(const FormatDeskriptorZahl& deskriptor);

    FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(std::string_view key) const override { return properties_.getOr(key, leererWert); }
    /// "0", with the fixed decimal places if there are any.
    std::string getNullWert(const IMetaDataValidierung& meta,
                            const DarstellungsInformation& darstellung) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::Zahl; }
    /// Exchanges the decimal separator.
    std::string convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// By value; a text that is no number comes first.
    int compare(const std::string& left, const std::string& right) const override;

    bool mayBeNegative() const override { return regeln_.vorzeichenErlaubt; }

private:
    struct Bound {
        std::string text;
        std::optional<RationalNumber> number;
    };

    static Bound parseBound(std::string_view text);

    std::optional<NumberFault> findBoundFault(const std::string& wert) const;
    std::string buildErrorText(FormalErrorId id, char trenner) const;

    /// Without the bounds, whose texts belong to the caller.
    FormatDeskriptorZahl regeln_;
    Bound minWert_;
    Bound maxWert_;
    /// The decimal places of zero; empty unless their number is fixed.
    std::string nullen_;
    FormatProperties properties_;
};

}  // namespace tolvarrules_54_0
