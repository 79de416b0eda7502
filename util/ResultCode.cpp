#include "util/ResultCode.h"

#include <ostream>

namespace vesk::util {

const char* getResultCodeName(int code) noexcept {
    switch (code) {
#define VESK_RESULT_CODE(name, number) \
    case name:                         \
        return #name;
#include "util/ResultCodes.def"
#undef VESK_RESULT_CODE
    default:
        return "UNKNOWN_ERROR_CODE";
    }
}

std::ostream& operator<<(std::ostream& stream, ResultCode code) {
    return stream << getResultCodeName(code);
}

}  // namespace vesk::util
