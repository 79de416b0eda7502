#pragma once

#include "runtime/interfaces/TolvarRulesException.h"

namespace tolvarrules_54_0 {

/// A rule could not be evaluated, for instance because an applicability condition is missing.
class ValidatorException : public TolvarRulesException {
public:
    using TolvarRulesException::TolvarRulesException;
};

}  // namespace tolvarrules_54_0
