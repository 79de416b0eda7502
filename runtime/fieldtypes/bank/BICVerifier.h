#pragma once

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// A bank identifier code of the SEPA area: four letters for the bank, two capitals for the country, two letters or
/// digits for the place and optionally three for the branch. It has no check digit.
class BICVerifier : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tolvarrules_54_0
