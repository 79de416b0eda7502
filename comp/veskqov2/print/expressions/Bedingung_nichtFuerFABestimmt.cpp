/*
 * Decides the condition from the state's global variables alone, so operating mode, signing and
 * document type must have been set in them before it is asked.
 */
#include "comp/veskqov2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "comp/veskqov2/print/PrintKeys.h"
#include "comp/veskqov2/print/PrintModes.h"
#include "host/api/print/PrintException.h"

namespace vesk::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state) {
    const auto globals = accessVariables(state, variable_scope_t::Global);
    if (!globals) {
        throw PrintException("Keine globalen Variablen gefunden - Bedingung nicht fuer FA bestimmt wird abgebrochen.",
                             "comp/veskqov2/print/expressions/Bedingung_nichtFuerFABestimmt", __LINE__);
    }
    // All parts must hold: a server print fails at the first comparison, an unsigned live print of
    // a client at the last.
    return globals->getString(keys::kBetriebsmodus) == keys::kClient &&
           globals->getString(keys::kDokumentTyp) != keys::kDokumentTypFzd &&
           getPrintMode(*globals) == PrintMode::Live && globals->getString(keys::kIstSigniert) == keys::kJa;
}

}  // namespace vesk::print2
