#pragma once

namespace tolvarrules_54_0 {

/// What a rule number needs to know of its field's format: whether a missing value could lie below 0.
class ISignRule {
public:
    virtual ~ISignRule() = default;

    /// False only for a number format that allows no sign.
    virtual bool mayBeNegative() const = 0;
};

}  // namespace tolvarrules_54_0
