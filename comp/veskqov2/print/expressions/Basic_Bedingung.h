#pragma once

#include "host/api/print/FormatConditionalAssignmentPredicate.h"

namespace vesk::print2 {

/// The base of the plugin's print conditions. They keep no state and are called on the renderer's thread.
class Basic_Bedingung : public FormatConditionalAssignmentPredicate {
protected:
    /// The store of a scope; null, and logged, when the state has none.
    static BaseIntrusivePtr<FormatStateVariables> accessVariables(const FormatState& state, variable_scope_t scope);
};

}  // namespace vesk::print2
