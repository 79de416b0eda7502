#pragma once

#include <string>
#include <string_view>

#include "runtime/fieldtypes/FeldtypInfo.h"
#include "runtime/fieldtypes/IFeldtypVordefiniert.h"
#include "runtime/format/IFormatDefinition.h"

namespace tolvarrules_54_0 {

/// The outcome of checking a value against a predefined type.
struct FeldtypPruefErgebnis {
    FeldtypFehlerId fehlerId = FeldtypFehlerId::Valid;
    /// The result of reporting a failed conversion. Means nothing in a verifier's outcome.
    FormalResult ergebnis = FormalResult::Invalid;
    /// False when the value could not be converted, which has then been reported already.
    bool isVerifierErgebnis = true;
};

/// A predefined type as a format uses it. Immutable, so any thread may call it.
///
/// An unknown type name throws `std::runtime_error` on use. Every `defdaten` may be null.
class VordefinierterFeldtyp {
public:
    explicit VordefinierterFeldtyp(std::string_view typName);

    const std::string& getTypName() const { return typName_; }
    /// The key under which an error id of this type is reported.
    std::string_view getErrorKey(FeldtypFehlerId fehlerId) const;
    /// Checks a value in its internal form.
    FeldtypPruefErgebnis check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    /// Checks a value in its display form. Of all failures, only that of the conversion is reported here.
    FeldtypPruefErgebnis validate(const FeldValidierungsKontext& kontext) const;
    /// Converts tax numbers and assessment file numbers if the display settings ask for it.
    ConversionResult convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const;

private:
    bool isConverted(const Darstellung& darstellung) const;

    std::string typName_;
    /// Null for an unknown type.
    const FeldtypInfo* info_;
};

}  // namespace tolvarrules_54_0
