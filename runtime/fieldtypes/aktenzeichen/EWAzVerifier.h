#pragma once

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// The file number of a property assessment (Einheitswert-Aktenzeichen). The internal form has 13, 15 or 19 digits, as
/// the state decides: the tax office, a fixed digit, the file and a check digit. The display form lacks the leading
/// digits of the office and the fixed digit, may have separators between its groups, and ends with "@" and the state's
/// abbreviation.
///
/// All three operations throw `std::invalid_argument` without definition data.
class EWAzVerifier : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Does not check the result.
    ConversionResult convertToInternal(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Converts valid numbers only, and writes no separators.
    ConversionResult convertToDisplay(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tolvarrules_54_0
