#pragma once

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// The abbreviation of a German state. Only the definition data know them; without those every value is valid.
class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tolvarrules_54_0
