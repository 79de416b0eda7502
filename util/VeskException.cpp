#include "util/VeskException.h"

#include <utility>

#include "util/ResultCode.h"

namespace vesk::exception {

VeskException::VeskException(std::string message) : VeskException(util::VESK_GLOBAL_UNKNOWN, std::move(message)) {}

VeskException::VeskException(int code, std::string message) : code_(code), message_(std::move(message)) {}

VeskException::VeskException(const char* message) : VeskException(util::VESK_GLOBAL_UNKNOWN, message) {}

VeskException::VeskException(int code, const char* message)
    : VeskException(code, std::string(message != nullptr ? message : "")) {}

}  // namespace vesk::exception
