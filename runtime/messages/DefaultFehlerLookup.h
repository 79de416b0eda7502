#pragma once

#include <string>
#include <string_view>

#include "runtime/messages/FeldtypFehlerId.h"
#include "runtime/messages/FormalErrorId.h"

namespace tolvarrules_54_0 {

/// Finds the German texts of formal errors. They hold placeholders such as "<fieldName>" and "<maxLength>", which the
/// caller fills in. Has no state; any thread may call it.
class DefaultFehlerLookup {
public:
    virtual ~DefaultFehlerLookup() = default;

    /// The text of an error of a predefined field type; empty for `Valid`. Some keys have one text for every id.
    /// Throws `std::runtime_error` for a pair without a text.
    virtual std::string getFehlertextZuErrorKey(std::string_view errorKey, FeldtypFehlerId id) const;

    /// Empty for `None`. Throws `std::runtime_error` for an id outside the enumeration.
    std::string getFehlertext(FormalErrorId id) const;
};

/// Shorthand for `DefaultFehlerLookup::getFehlertext`.
std::string getFormalErrorText(FormalErrorId id);

/// Shorthand for `DefaultFehlerLookup::getFehlertextZuErrorKey`.
std::string getFormalErrorTextForKey(std::string_view errorKey, FeldtypFehlerId id);

}  // namespace tolvarrules_54_0
