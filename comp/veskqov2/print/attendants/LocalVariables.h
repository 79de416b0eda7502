#pragma once

#include "comp/veskqov2/logging/Log.h"
#include "host/api/print/FormatState.h"

namespace vesk::print2 {

/// The local store for a hook that cannot do without it. When there is none, that is logged and the answer is null.
inline BaseIntrusivePtr<FormatStateVariables> requireLocalVariables(const FormatState& state) {
    auto variables = state.getVariables(variable_scope_t::Local);
    if (!variables) {
        qov2::logError("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    }
    return variables;
}

}  // namespace vesk::print2
