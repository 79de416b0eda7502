#pragma once

#include "runtime/validation/combiners/Combiner.h"
#include "runtime/values/QOVDate.h"
#include "runtime/values/QOVDateRange.h"
#include "runtime/values/QOVString.h"

namespace tolvarrules_54_0 {

/// Takes the first date or date range that has a value. What came before it passes its state on to the result.
template <typename Value>
class FirstValueCombiner final : public Combiner<Value, Value> {
public:
    Value result(bool filtered) const override {
        if (invalidSeen_) {
            return Value::invalid();
        }
        const bool unknown = unknownSeen_ || filtered || (!first_.hasValue() && this->isMissing());
        return unknown ? first_.asUnknown() : first_;
    }

    void add(const Value& value, const IFormatDefinition* /*format*/, bool /*checkDefault*/) override {
        if (first_.hasValue()) {
            return;
        }
        unknownSeen_ = unknownSeen_ || value.isUnknown();
        invalidSeen_ = invalidSeen_ || value.isInvalid();
        if (value.hasValue()) {
            first_ = value;
        }
    }

private:
    Value first_ = Value::empty();
    bool unknownSeen_ = false;
    bool invalidSeen_ = false;
};

using FirstValueCombinerDate = FirstValueCombiner<QOVDate>;
using FirstValueCombinerDateRange = FirstValueCombiner<QOVDateRange>;

/// Takes the first text that is not empty, and minds neither gaps nor filters. Unknown when there is none.
class FirstValueCombinerString final : public Combiner<QOVString, QOVString> {
public:
    QOVString result(bool /*filtered*/) const override { return first_; }

    void add(const QOVString& value, const IFormatDefinition* /*format*/, bool /*checkDefault*/) override {
        if (!first_.hasValue() && value.hasValue()) {
            first_ = value;
        }
    }

private:
    QOVString first_ = QOVString::unknown();
};

}  // namespace tolvarrules_54_0
