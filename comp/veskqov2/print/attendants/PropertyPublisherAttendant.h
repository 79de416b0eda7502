#pragma once

#include <string>
#include <string_view>

#include "host/api/print/IteratorAttendant.h"

namespace vesk::print2 {

/// Makes every property of a field's data item a local variable. Belongs to one print and its thread. What cannot be
/// published is logged and ends no print.
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    /// With the property "exportModus" set to "MAPPING", in any letter case, the variables get names such as
    /// "feld.wert"; otherwise they are called like the properties.
    void configure() override;
    void processDataField(FormatState& state, const BaseIntrusivePtr<DataField>& field) override;

    /// The variable for a property; "wird.nicht.exportiert" for one that is held back. False when none is known;
    /// `exportName` then stays as it is.
    virtual bool getExportName(std::string_view property, std::string& exportName) const;

private:
    enum class ExportModus { DURCHREICHEN = 1, MAPPING = 2 };

    ExportModus exportModus_ = ExportModus::DURCHREICHEN;
};

}  // namespace vesk::print2
