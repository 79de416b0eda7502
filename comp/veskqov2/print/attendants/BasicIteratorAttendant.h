#pragma once

#include <string>

#include "host/api/print/IteratorAttendant.h"

namespace vesk::print2 {

/// Sets the local variables by which a template prints a field: its formatted value, Kennzahl, Sachbereich and receipt
/// mark, the numbers of what it lies in, and the extra space before the first field of a block. It has no state of its
/// own. A missing store, variable or service is logged and ends no print.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    /// The next field gets the extra space.
    void startBlock(FormatState& state) override;
    /// Sets the variables that `VariableNames.h` names and, for the first field of a block, "haru.platzDavor".
    void processDataField(FormatState& state, const BaseIntrusivePtr<DataField>& field) override;
    /// Sets "vordrucknr" and "vordruck.name".
    void startVordruck(FormatState& state, const FormatTemplateInstanceAbstract& instance, int number) override;
    /// Sets "untersachbereich.aktuellerUSB".
    void startUntersachbereich(FormatState& state, int number) override;
    /// Sets "mzibereich.aktuellerMZI"; the next field gets the extra space.
    void startMziBereich(FormatState& state, int number) override;

    /// Runs the formatter of the field's format. `kennzahlText` may be null.
    virtual void formatFieldValue(FormatState& state, const DataField& field, std::string& printText,
                                  std::string* kennzahlText);
    /// The occupation or legal form whose key the field holds, or "Schlüssel unbekannt".
    virtual std::string getRechtsformText(const DataField& field);
    /// The religion whose key the field holds, as it is called in the assessment year, or "Schlüssel unbekannt". For
    /// "other" it is what the taxpayer wrote into the companion field. Empty when the state has no data-set service.
    virtual std::string getReligionText(FormatState& state, const DataField& field, int veranlagungszeitraum);
};

}  // namespace vesk::print2
