#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/FormatState.h"
#include "host/api/print/SimplyTypedMap.h"

namespace vesk::print2 {

/// Decides whether an alternative of a "bedingtevorlage" is printed. A template names it in "auswerten".
class VESK_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    /// Called after the fixations, any number of times. May throw a `PrintException`.
    virtual bool evaluate(FormatState& state) = 0;

    /// The empty text when there is no such parameter.
    virtual std::string getParameter(std::string_view name) const { return parameters_.getString(name); }
    /// The host passes the further attributes of the "bedingung" element before it calls `evaluate`.
    virtual void setParameters(EntryMap parameters) { parameters_ = SimplyTypedMap(std::move(parameters)); }

private:
    SimplyTypedMap parameters_;
};

}  // namespace vesk::print2
