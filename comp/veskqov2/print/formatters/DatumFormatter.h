#pragma once

#include <string>

#include "comp/veskqov2/print/formatters/Formatter.h"

namespace vesk::print2::businesslogic::formatter {

/// Writes a date by its field's format; in the assessment year 2024:
///
///     format     value      print text   Kennzahl text
///     MM         05         05.2024      05.2024
///     TTMM       2412       24.12.       (empty)
///     TT.MM.     24.12.     24.12.2024   2412
///     JJJJMMTT   20241224   24.12.2024   (empty)
///     any other             the value    its digits
///
/// A value that is shorter than its format is printed as it is.
class DatumFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

/// Prints a date range as it is; the Kennzahl text is its digits. For the few fields whose Kennzahl covers the
/// assessment year only, it is day and month of both ends of the part in that year, or "keinWert" when there is none.
class DatumBereichFormatter : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

}  // namespace vesk::print2::businesslogic::formatter
