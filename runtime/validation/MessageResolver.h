#pragma once

#include <string>
#include <string_view>

#include "runtime/store/RtValueStore.h"
#include "runtime/store/ValidierungsParameter.h"
#include "runtime/store/iteration/IterationState.h"

namespace tolvarrules_54_0 {

/// The occurrence as a rule's finding names it: with its delivered usb for `externeUsb`, else with its internal one.
RtExternalIdentifier toReportedIdentifier(const RtValueStore& store, const RtInternalIdentifier& identifier,
                                          bool externeUsb);

/// Fills in the placeholders of a rule's message, at the state at which the rule fired. A placeholder stands between
/// dollar signs; REF is the text form of a field reference, such as "Kz35@-2@1@1@1@1".
///
///     $$                   a dollar sign
///     $REF$                the location of the occurrence, still between dollar signs
///     $REF.Wert$           its value as delivered, or else the zero of its format
///     $REF->Column$        the text that its value has in a column of the enumeration
///     $#REF$               its own index; "?" when there is no such repetition
///     $#0$, $#1$, ...      the state's index at a level
///     $#0+2$, $#0-1$       the state's innermost index, moved by the number after the sign; at least 0
///     $#Usb$               the state's usb as users see it
///     $#LfdNr.AnlageNBez$  the person that the state's first index stands for
///     $index(Field).Wert$, $index(Field)->Column$
///                          the key of the state's repetition of a group, for display or through a column
class MessageResolver {
public:
    /// The arguments must outlive the resolver, and the store must have its data.
    MessageResolver(const RtValueStore& store, const ValidierungsParameter& parameter, const IterationState& state,
                    bool externeUsb)
        : store_(store), parameter_(parameter), state_(state), externeUsb_(externeUsb) {}

    /// Throws `std::runtime_error` for a placeholder that is malformed or asks for something that the state or the
    /// model lacks.
    std::string resolveMessage(std::string_view message) const;

private:
    std::string resolvePlaceholder(std::string_view text) const;
    std::string resolvePerson() const;
    std::string resolveIndexArithmetic(std::string_view placeholder) const;
    std::string resolveIndexPlaceholder(std::string_view levelOrReference) const;
    std::string resolveIndexFieldPlaceholder(std::string_view placeholder) const;
    std::string resolveReferencePlaceholder(std::string_view placeholder) const;
    std::string resolveValuePlaceholder(const RtInternalIdentifier& occurrence) const;

    RtInternalIdentifier firstOccurrence(std::string_view reference) const;
    const std::string& readIndexValue(const std::string& indexField) const;

    const RtValueStore& store_;
    const ValidierungsParameter& parameter_;
    const IterationState& state_;
    bool externeUsb_;
};

}  // namespace tolvarrules_54_0
