#pragma once

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// A VAT identification number: two capitals for the country and a national part of 5 to 12 characters, which the
/// validator of that country checks.
class UStIdNrVerifier : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tolvarrules_54_0
