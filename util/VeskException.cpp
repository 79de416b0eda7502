#include "util/VeskException.h"

#include <utility>

namespace vesk::exception {
namespace {

constexpr int kUnknown = 610001001;

}  // namespace

VeskException::VeskException(std::string message) : VeskException(kUnknown, std::move(message)) {}

VeskException::VeskException(int code, std::string message) : code_(code), message_(std::move(message)) {}

VeskException::VeskException(const char* message) : VeskException(kUnknown, message) {}

VeskException::VeskException(int code, const char* message)
    : VeskException(code, std::string(message != nullptr ? message : "")) {}

}  // namespace vesk::exception
