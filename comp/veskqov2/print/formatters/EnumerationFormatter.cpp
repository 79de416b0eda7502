/*
 * Chooses between the enumeration key and the screen text that the print data finds by the field's
 * Kennung and key. Without print data the key is printed, even if the local variable is defined.
 */
#include "comp/veskqov2/print/formatters/EnumerationFormatter.h"

namespace vesk::print2::businesslogic::formatter {

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const DataField& field = context.dataField;
    setKennzahlText(kennzahlText, field.getWert());

    const auto variables = context.formatState.getVariables(variable_scope_t::Local);
    if (variables && variables->isDefined("oberflaechenwertDrucken") && context.printDaten != nullptr) {
        return context.printDaten->getOberflaechenwert(field.getKennung(), field.getWert());
    }
    return field.getWert();
}

}  // namespace vesk::print2::businesslogic::formatter
