#pragma once

#include <string>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/definitions/FormatProperties.h"

namespace tolvarrules_54_0 {

/// The format of a flag that either holds its one true value or is absent.
class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatDeskriptorJa& deskriptor);

    FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(std::string_view key) const override { return properties_.getOr(key, leererWert); }
    std::string getNullWert(const IMetaDataValidierung& /*meta*/,
                            const DarstellungsInformation& /*darstellung*/) const override {
        return {};
    }
    FormatTyp getFormatTyp() const override { return FormatTyp::Ja; }
    /// With a display text for true, every value that is not empty counts as true.
    std::string convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// Always 0.
    int compare(const std::string& left, const std::string& right) const override;

private:
    std::string wahrWert_;
    FormatProperties properties_;
};

}  // namespace tolvarrules_54_0
