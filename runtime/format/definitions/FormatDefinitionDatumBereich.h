#pragma once

#include <string>

#include "runtime/format/definitions/FormatDefinitionDatum.h"

namespace tolvarrules_54_0 {

/// The format of a date range: start, separator and end. Both dates are fully known.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatDeskriptorDatumBereich& deskriptor);

    FormalResult validate(const FeldValidierungsKontext& kontext, const IMetaDataValidierung& meta) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::DatumBereich; }
    std::string convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// By the start alone.
    int compare(const std::string& left, const std::string& right) const override;

    /// The internal separator between start and end.
    const std::string& getTrenner() const { return trenner_; }
    Jahreswechsel getJahreswechsel() const { return jahreswechsel_; }

private:
    FormatDefinitionDatumBereich(const FormatDeskriptorDatumBereich& deskriptor, const std::string& wertPattern);

    std::string trenner_;
    Jahreswechsel jahreswechsel_;
};

}  // namespace tolvarrules_54_0
