#pragma once

#include "comp/veskqov2/print/expressions/Basic_Bedingung.h"

namespace vesk::print2 {

/// True for a client's live print of a signed transmission, which the taxpayer keeps and does not send to the tax
/// office. Never true for a document of the type "FZD".
class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    /// Throws a `PrintException` when the state has no global variables.
    bool evaluate(FormatState& state) override;
};

}  // namespace vesk::print2
