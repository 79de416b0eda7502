#pragma once

#include "host/api/print/FormatFixationExternalClass.h"

namespace vesk::ustva {

/// The fixation of the UStVA print template: exports what the head and the foot of a return show. It keeps no state
/// and is called on the renderer's thread.
class UStVAVorbereitung : public print2::FormatFixationExternalClass {
public:
    /// Exports the variables of every print (`BaseFixation2`), the sender blocks of data supplier, entrepreneur and
    /// adviser, the kind of return, its period and tax number, the tax office and a file name. Exports nothing when
    /// the state has no block; throws a `PrintException` when it has no global variables.
    void exportVariables(print2::FormatState& state, print2::BaseIntrusivePtr<print2::BaseObject> handle,
                         const print2::SimplyTypedMap& parameters, print2::SimplyTypedMap& exports) override;
    void finish(print2::FormatState& /*state*/) override {}
};

}  // namespace vesk::ustva
