#pragma once

#include <string>

#include "comp/veskqov2/print/formatters/Formatter.h"

namespace vesk::print2::businesslogic::formatter {

/// Words a ticked box by the global variables "k_true_drucktext" and "k_true_kennzahltext", in which "${wert}" stands
/// for the value. Where one is empty or not defined, the text is the value.
class JaFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

/// Words a yes in the same way, and a no by "k_false_drucktext" and "k_false_kennzahltext". Yes is the value that the
/// local variable "jaWert" names, or else "true". The print text of "true" and "false" is a plain "Ja" or "Nein", and
/// the empty value stays empty.
class JaNeinFormatter : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

}  // namespace vesk::print2::businesslogic::formatter
