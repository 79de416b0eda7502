#pragma once

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// The nine digits of a German VAT identification number, without the prefix.
class DeutscheUStIdNrVerifier : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tolvarrules_54_0
