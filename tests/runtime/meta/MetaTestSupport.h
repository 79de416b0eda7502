#pragma once

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/SyntheticModel.h"

namespace test_support {

/// Matches a function that throws `Exception` with exactly this message.
template <typename Exception = std::runtime_error>
auto failsWith(const std::string& message) {
    return testing::ThrowsMessage<Exception>(testing::StrEq(message));
}

}  // namespace test_support
