#pragma once

#include <string>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/definitions/FormatProperties.h"

namespace tolvarrules_54_0 {

/// The format of a field that says yes or no.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatDeskriptorJaNein& deskriptor);

    FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(std::string_view key) const override { return properties_.getOr(key, leererWert); }
    std::string getNullWert(const IMetaDataValidierung& /*meta*/,
                            const DarstellungsInformation& /*darstellung*/) const override {
        return {};
    }
    FormatTyp getFormatTyp() const override { return FormatTyp::JaNein; }
    /// Maps between the two values and the display texts that are set for them.
    std::string convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// The true value comes before every other.
    int compare(const std::string& left, const std::string& right) const override;

private:
    std::string wahrWert_;
    std::string falschWert_;
    FormatProperties properties_;
};

}  // namespace tolvarrules_54_0
