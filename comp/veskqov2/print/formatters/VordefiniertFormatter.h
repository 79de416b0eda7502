#pragma once

#include <string>

#include "comp/veskqov2/print/formatters/Formatter.h"

namespace vesk::print2::businesslogic::formatter {

/// Prints a tax number in its state's notation, an assessment file number as notices show it, and an e-mail address
/// with its domain decoded. Where that fails, and for the other predefined types, it prints the value.
///
/// The Kennzahl text is the value; of a short date only its digits. For a field without a predefined type it is empty,
/// and an error is logged.
class VordefiniertFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

}  // namespace vesk::print2::businesslogic::formatter
