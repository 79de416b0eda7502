#pragma once

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// A tax number issued by the federation: "91160" and eight digits, checked like a number of state 91. Without
/// definition data every value is valid.
class BundessteuernummerVerifier : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tolvarrules_54_0
