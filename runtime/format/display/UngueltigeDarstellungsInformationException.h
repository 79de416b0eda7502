#pragma once

#include <stdexcept>

namespace tolvarrules_54_0 {

/// A display setting, or a combination of them, is not allowed.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tolvarrules_54_0
