/*
 * Decides from the global variables whether a print is a preview, and throws when that store is
 * missing instead of answering false.
 */
#include "comp/veskqov2/print/expressions/Bedingung_istVorschau.h"

#include <string>

#include "comp/veskqov2/print/PrintKeys.h"
#include "comp/veskqov2/print/PrintModes.h"
#include "host/api/print/PrintException.h"

namespace vesk::print2 {

bool Bedingung_istVorschau::evaluate(FormatState& state) {
    const auto globals = accessVariables(state, variable_scope_t::Global);
    if (!globals) {
        throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.",
                             "comp/veskqov2/print/expressions/Bedingung_istVorschau", __LINE__);
    }
    const std::string betriebsmodus = globals->getString(keys::kBetriebsmodus);
    // All three tests must hold: client or unknown operating mode, a document type other than
    // kDokumentTypFzd, and a print mode other than Live.
    return (betriebsmodus == keys::kClient || betriebsmodus == keys::kUnbekannt) &&
           globals->getString(keys::kDokumentTyp) != keys::kDokumentTypFzd && getPrintMode(*globals) != PrintMode::Live;
}

}  // namespace vesk::print2
