#pragma once

#include <string>
#include <string_view>

#include "comp/veskqov2/print/formatters/Formatter.h"

namespace vesk::print2::businesslogic::formatter {

/// Writes a number the German way, "1.500,00", and an area (format "ha/a/m") as "1/23/45". The Kennzahl text is the
/// same. A year (format "JJJJ") stays as it is and leaves the Kennzahl text untouched.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;

    /// Splits square metres into hectares, ares and the rest: "7" gives "0/00/07".
    static std::string formatHaAM(std::string_view text);
    /// Reads a number without a comma as cents: "-5" gives "-0,05". One with a comma stays as it is.
    static std::string formatCent(std::string_view text);
    static std::string dotToComma(std::string_view text);
};

/// Whether an amount has cents follows from its field's decimal places alone.
class GeldMitCentFormatter : public ZahlFormatter {};

class GeldOhneCentFormatter : public ZahlFormatter {};

}  // namespace vesk::print2::businesslogic::formatter
