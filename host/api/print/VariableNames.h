#pragma once

#include <string_view>

// The variables whose names the host chooses.

namespace vesk::print2 {

/// The values of the print-mode variable.
enum class PrintMode : int { Unknown = 0, Preview = 1, Live = 2, Debug = 3 };

/// Global, set by the host before the fixations run: a `PrintMode` as a number.
constexpr std::string_view getVESKPRINT2_CONTEXT_PRINT_MODE() {
    return "vesk.print.druckmodus";
}

/// Global, kept by the host: the Sachbereich of the last printed field that had one.
constexpr std::string_view getContext_KEY_LETZTER_SB() {
    return "vesk.print.letzterSachbereich";
}

/// Local, like the following ones set by an attendant for the template to print: the field's formatted value.
constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE() {
    return "druck.wert";
}

/// The Kennzahl under which a Sachbereich is printed.
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY() {
    return "druck.sachbereich.kennzahl";
}

constexpr std::string_view getPrintOutput_VAR_FIELD_SB() {
    return "druck.sachbereich";
}

constexpr std::string_view getPrintOutput_VAR_FIELD_KZ() {
    return "druck.kennzahl";
}

/// The value in the form in which it stands beside the Kennzahl.
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE() {
    return "druck.kennzahl.wert";
}

/// The mark of a field that has a receipt reference.
constexpr std::string_view getPrintOutput_VAR_FIELD_MUNOMARKIERUNG() {
    return "druck.munomarkierung";
}

}  // namespace vesk::print2
