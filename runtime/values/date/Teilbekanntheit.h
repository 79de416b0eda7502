#pragma once

#include <cstdint>

namespace tolvarrules_54_0 {

/// Which parts a date field may leave unknown by writing zeros. Each kind includes the ones before it.
enum class Teilbekanntheit : std::int32_t {
    Bekannt = 0,
    TagOptional = 1,
    MonatOptional = 2,
    JahrOptional = 3,
};

}  // namespace tolvarrules_54_0
