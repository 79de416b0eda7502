#pragma once

#include <string>
#include <string_view>

#include "runtime/messages/DefaultFehlerLookup.h"

namespace tolvarrules_54_0 {

/// The lookup for messages about a value that belongs to no field: the texts of the predefined field types come
/// without their leading "Feld '...': ".
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getFehlertextZuErrorKey(std::string_view errorKey, FeldtypFehlerId id) const override;
};

}  // namespace tolvarrules_54_0
