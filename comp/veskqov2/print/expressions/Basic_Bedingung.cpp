/*
 * Gives print conditions a shared way to the variable store of a scope; a missing store is logged
 * with the scope's number and returned as null, so the calling condition decides whether to go on.
 */
#include "comp/veskqov2/print/expressions/Basic_Bedingung.h"

#include "comp/veskqov2/logging/Log.h"

namespace vesk::print2 {

BaseIntrusivePtr<FormatStateVariables> Basic_Bedingung::accessVariables(const FormatState& state,
                                                                        variable_scope_t scope) {
    auto variables = state.getVariables(scope);
    if (!variables) {
        qov2::logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                       " nicht zugreifen - Bedingung wird ignoriert!");
    }
    return variables;
}

}  // namespace vesk::print2
