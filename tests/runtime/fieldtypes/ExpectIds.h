#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "runtime/fieldtypes/FeldtypVordefiniertRegistry.h"

namespace tolvarrules_54_0 {

struct ValuesWithId {
    int id;
    std::initializer_list<std::string> values;
};

/// Expects the registered verifier of a type to answer each value with its error id, 0 for a valid one.
inline void expectIds(std::string_view typ, std::initializer_list<ValuesWithId> groups,
                      const IDefdatenSteuernummer* defdaten = nullptr) {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertRegistry::getFeldtyp(typ);
    for (const ValuesWithId& group : groups) {
        for (const std::string& value : group.values) {
            EXPECT_EQ(static_cast<int>(verifier.check(value, defdaten)), group.id) << typ << " " << value;
        }
    }
}

}  // namespace tolvarrules_54_0
