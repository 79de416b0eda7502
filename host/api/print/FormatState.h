#pragma once

#include <string_view>

#include "host/api/print/BaseObject.h"
#include "host/api/print/FormatStateVariables.h"

namespace vesk::print2 {

enum class variable_scope_t : int {
    Global = 1,  ///< The template's global variables, what the host presets and what the fixations have exported.
    Local = 2,   ///< The field, block or Vordruck that is being printed; falls back to those around it and the globals.
};

/// Where the renderer stands in the print of one block. Implemented and owned by the host, which passes it to every
/// callback; do not keep it or its stores beyond the callback.
class FormatState {
public:
    virtual ~FormatState() = default;

    /// The store of a scope; null when there is none, as for `Local` outside the running data. Every field has a new
    /// local store.
    virtual BaseIntrusivePtr<FormatStateVariables> getVariables(variable_scope_t scope) const = 0;
    /// Like `getVariables`, but passes over a field's own store: what is written here, the following fields of the
    /// block read too.
    virtual BaseIntrusivePtr<FormatStateVariables> getBlockVariables(variable_scope_t scope) const = 0;

    /// The service with this name; null when there is none.
    virtual BaseIntrusivePtr<BaseObject> getService(std::string_view name) const = 0;
};

}  // namespace vesk::print2
