#pragma once

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// A person's tax identification number: ten digits and a check digit by ISO 7064 MOD 11,10. Exactly one of the ten
/// occurs twice or three times, but not three times in a row. An otherwise valid number that begins with 0 is a test
/// number.
class IdNrVerifier : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tolvarrules_54_0
