/*
 * Collects values in a set and reports its size together with how far that count can be trusted.
 * Adding 3, 3 and 5 gives 2.
 */
#pragma once

#include <algorithm>

#include "runtime/validation/combiners/Combiner.h"
#include "runtime/values/ValueSet.h"

namespace tolvarrules_54_0 {

/// Counts the distinct numbers, dates or texts. One without a value counts as missing.
template <typename Value>
class NumberOfDifferentValuesCombiner final : public Combiner<Value, QOVRationalNumber> {
public:
    QOVRationalNumber result(bool filtered) const override {
        // An unknown value may prove equal to another one or different from it, so the count could
        // move both ways. A gap can only add values, so it affects just the upper side.
        const bool eitherWay = filtered || std::ranges::any_of(values_, &Value::isUnknown);
        return QOVRationalNumber(values_.size(), {.invalid = std::ranges::any_of(values_, &Value::isInvalid),
                                                  .possiblyLarger = eitherWay || this->isMissing(),
                                                  .possiblySmaller = eitherWay});
    }

    void add(const Value& value, const IFormatDefinition* format, bool /*checkDefault*/) override {
        if (value.hasValue()) {
            values_.insert(value);
        } else {
            this->markMissing(format);
        }
    }

private:
    ValueSet<Value> values_;
};

}  // namespace tolvarrules_54_0
