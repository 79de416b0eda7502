#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/definitions/FormatProperties.h"
#include "runtime/format/definitions/VordefinierterFeldtyp.h"

namespace tolvarrules_54_0 {

/// The format of an identifier of a predefined type, such as a tax number or an IBAN.
///
/// An unknown type name throws `std::runtime_error` when a value is checked. The lengths are enforced for e-mail
/// addresses only. What a verifier throws passes through, as for a displayed tax number without its state.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatDeskriptorVordefiniert& deskriptor);
    FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge, std::string_view typName);

    FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(std::string_view key) const override { return properties_.getOr(key, leererWert); }
    std::string getNullWert(const IMetaDataValidierung& /*meta*/,
                            const DarstellungsInformation& /*darstellung*/) const override {
        return {};
    }
    FormatTyp getFormatTyp() const override { return FormatTyp::Vordefiniert; }
    /// Converts tax numbers and assessment file numbers; one that cannot be converted stays as it is.
    std::string convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// As texts, ignoring case.
    int compare(const std::string& left, const std::string& right) const override;

    /// Checks a value in its internal form and reports nothing: `Valid` or `Invalid`. `defdaten` may be null.
    FormalResult checkValue(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

private:
    std::int32_t minLaenge_;
    std::int32_t maxLaenge_;
    VordefinierterFeldtyp feldtyp_;
    FormatProperties properties_;
};

}  // namespace tolvarrules_54_0
