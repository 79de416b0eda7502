#pragma once

#include <cstdint>
#include <iosfwd>

namespace vesk::util {

/// What an operation answers the host. 0 is success; every other code reads "610", a two-digit area and a four-digit
/// number. The enumerators are listed in ResultCodes.def.
///
/// Unscoped, because codes travel as plain `int` between the plugin and the host.
enum ResultCode : std::int32_t {
#define VESK_RESULT_CODE(name, number) name = (number),
#include "util/ResultCodes.def"
#undef VESK_RESULT_CODE
};

/// The enumerator's name as a static text, or "UNKNOWN_ERROR_CODE". May be called from any thread.
const char* getResultCodeName(int code) noexcept;

/// Writes the name, not the number.
std::ostream& operator<<(std::ostream& stream, ResultCode code);

}  // namespace vesk::util
