#pragma once

#include <string>
#include <string_view>

#include "runtime/interfaces/data/IDefdatenSteuernummer.h"
#include "runtime/messages/FeldtypFehlerId.h"

namespace tolvarrules_54_0 {

struct ConversionResult {
    /// The converted value, or the input unchanged when the conversion failed.
    std::string wert;
    /// Why the conversion failed; empty on success.
    std::string meldung;

    bool operator==(const ConversionResult&) const = default;
};

/// The verifier of an identifier with rules of its own, such as a tax number or an IBAN. Any number of threads may
/// use one verifier at once. `defdaten` may be null.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// Checks a value in its internal form. A bad value never throws; faulty definition data may.
    virtual FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const = 0;

    /// From the form that users type to the one that is checked. Most types have only one form.
    virtual ConversionResult convertToInternal(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(wert), {}};
    }

    /// The reverse of `convertToInternal`.
    virtual ConversionResult convertToDisplay(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(wert), {}};
    }
};

}  // namespace tolvarrules_54_0
