#pragma once

#include <string>

#include "comp/veskqov2/print/formatters/Formatter.h"

namespace vesk::print2::businesslogic::formatter {

/// Prints the key of an enumeration, or its screen text where the local variable "oberflaechenwertDrucken" is defined,
/// whatever it holds. The Kennzahl text is the key.
class EnumerationFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

}  // namespace vesk::print2::businesslogic::formatter
