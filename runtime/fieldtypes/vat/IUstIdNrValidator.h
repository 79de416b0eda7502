#pragma once

#include <string_view>

namespace tolvarrules_54_0 {

/// The rules of one country for its VAT identification numbers. Any number of threads may use one validator at once.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// Whether the national part, the characters behind the prefix, is valid. Takes any text and never throws for one.
    virtual bool check(std::string_view nummer) const = 0;

    /// The prefix of the country's numbers.
    virtual std::string_view getCountryCode() const = 0;
};

}  // namespace tolvarrules_54_0
