#pragma once

#include <cstdint>

#include "host/api/print/FormatStateVariables.h"
#include "host/api/print/VariableNames.h"

namespace vesk::print2 {

/// The print mode that the host has set; `Unknown` when there is none. It need not be one of the enumerators.
inline PrintMode getPrintMode(const FormatStateVariables& globals) {
    std::int32_t mode = 0;
    globals.getIntVariable(getVESKPRINT2_CONTEXT_PRINT_MODE(), mode);
    return static_cast<PrintMode>(mode);
}

}  // namespace vesk::print2
