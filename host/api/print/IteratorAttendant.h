#pragma once

#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/FormatTemplate.h"
#include "host/api/print/XMLConfigComponent.h"

namespace vesk::print2 {

/// A plugin's class that goes along as the host walks the template's running data, and sets the local variables that
/// the template then prints. At each step the host opens a new local store, calls the hook of every attendant in the
/// configured order, and only then draws. What holds no filled field is passed over without a hook.
///
/// The hooks do nothing unless overridden, and may throw a `PrintException`.
class VESK_API IteratorAttendant : public XMLConfigComponent {
public:
    /// Called once, when name, number and properties are set, and before any other hook.
    virtual void configure() {}

    virtual void startBlock(FormatState& /*state*/) {}
    /// Called for every occurrence that has a value; `field` is never null.
    virtual void processDataField(FormatState& /*state*/, const BaseIntrusivePtr<DataField>& /*field*/) {}
    /// `number` counts the printed Vordrucke from 1.
    virtual void startVordruck(FormatState& /*state*/, const FormatTemplateInstanceAbstract& /*instance*/,
                               int /*number*/) {}
    /// Called before `startMziBereich` when the occurrence has a usb.
    virtual void startUntersachbereich(FormatState& /*state*/, int /*number*/) {}
    /// Called after `startBlock` when the block prints one occurrence of a container; `number` is its index.
    virtual void startMziBereich(FormatState& /*state*/, int /*number*/) {}
};

}  // namespace vesk::print2
