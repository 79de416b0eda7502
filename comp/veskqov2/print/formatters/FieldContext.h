#pragma once

#include <string>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IPrintDaten.h"
#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"

namespace vesk::print2::businesslogic::formatter {

/// What a formatter gets for one field. It owns nothing that it refers to and lives for one call.
struct FieldContext {
    const DataField& dataField;
    const FormatState& formatState;
    /// The assessment year; empty when it is not known.
    std::string veranlagungszeitraum = {};
    /// Null when the renderer offers none.
    const iface::IPrintDaten* printDaten = nullptr;
};

}  // namespace vesk::print2::businesslogic::formatter
