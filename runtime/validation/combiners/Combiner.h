#pragma once

namespace tolvarrules_54_0 {

class IFormatDefinition;

/// Makes one result of the values that it is fed. It serves one operation of a rule, on the checking thread.
///
/// A `format` is that of the field that the values come from, and may be null.
template <typename Value, typename Result>
class Combiner {
public:
    virtual ~Combiner() = default;

    /// The result when an instance is unusable.
    virtual Result invalidValue() const { return Result::invalid(); }
    /// `filtered` tells that a filter chose among the instances.
    virtual Result result(bool filtered) const = 0;
    /// With `checkDefault`, the 0 that an absent field reads as counts as missing rather than as a number.
    virtual void add(const Value& value, const IFormatDefinition* format, bool checkDefault) = 0;
    /// Notes that complete data could hold more values than were added.
    virtual void markMissing(const IFormatDefinition* /*format*/) { missing_ = true; }

protected:
    bool isMissing() const { return missing_; }

private:
    bool missing_ = false;
};

}  // namespace tolvarrules_54_0
