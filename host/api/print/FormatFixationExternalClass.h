#pragma once

#include <string>
#include <string_view>

#include "host/api/print/DataSetServiceVESKDataImpl.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/PrintException.h"
#include "host/api/print/SimplyTypedMap.h"

namespace vesk::print2 {

/// A plugin's class that works out the variables of a whole block, such as its title and addresses. A template names it
/// in a "fixierungsklasse". Any operation may throw a `PrintException`.
class VESK_API FormatFixationExternalClass : public BaseObject {
public:
    /// Called once, before any condition or attendant. `parameters` are the variables of the template's entry; what is
    /// set in `exports` becomes global afterwards. `handle` is reserved for the host and may be null.
    virtual void exportVariables(FormatState& state, BaseIntrusivePtr<BaseObject> handle,
                                 const SimplyTypedMap& parameters, SimplyTypedMap& exports) = 0;
    /// Called once, after the last field of the block.
    virtual void finish(FormatState& state) = 0;

    /// Sets the export variable `name` to `valuePrefix` and the value of the field at `path`. When the block has no
    /// value there, nothing is set: the answer is false if the field is `optional`, else an `AbortPrintException`.
    virtual bool exportDataField(FormatState& state, std::string_view path, SimplyTypedMap& exports,
                                 std::string_view name, bool optional, std::string_view valuePrefix) {
        const auto service = getDataSetService(state);
        if (const auto field = service ? service->getDataField(path) : nullptr) {
            exports.setStringVariable(name, std::string(valuePrefix) + field->getWert());
            return true;
        }
        if (!optional) {
            throw AbortPrintException("Das Feld \"" + std::string(path) + "\" ist nicht in den Daten vorhanden.");
        }
        return false;
    }

protected:
    /// Null when the state has none.
    static BaseIntrusivePtr<DataSetServiceVESKDataImpl> getDataSetService(const FormatState& state) {
        return DataSetServiceVESKDataImpl::find(state);
    }

    /// Null when the state has none.
    static BaseIntrusivePtr<FormatStateVariables> getVariables(const FormatState& state, variable_scope_t scope) {
        return state.getVariables(scope);
    }
};

}  // namespace vesk::print2
