#pragma once

#include "comp/veskqov2/print/expressions/Basic_Bedingung.h"

namespace vesk::print2 {

/// True for every print that is not live, unless a server makes it or the document is of the type "FZD".
class Bedingung_istVorschau : public Basic_Bedingung {
public:
    /// Throws a `PrintException` when the state has no global variables.
    bool evaluate(FormatState& state) override;
};

}  // namespace vesk::print2
