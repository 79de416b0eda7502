/*
 * Reduces a series of dates to one, with the subclasses supplying only the comparison. Values
 * enter through add, gaps through the inherited markMissing, and result joins both.
 */
#pragma once

#include "runtime/validation/combiners/Combiner.h"
#include "runtime/values/QOVDate.h"

namespace tolvarrules_54_0 {

/// Folds dates into the earliest or the latest, which is unknown when one may be missing.
class DateCombiner : public Combiner<QOVDate, QOVDate> {
public:
    class MinValueCombiner;
    class MaxValueCombiner;

    QOVDate result(bool filtered) const override {
        // A date has just one unknown state, without a direction as numbers have, so a filter and
        // a gap end up the same.
        return filtered || isMissing() ? accumulator_.asUnknown() : accumulator_;
    }
    void add(const QOVDate& value, const IFormatDefinition* /*format*/, bool /*checkDefault*/) override {
        accumulator_ = combine(accumulator_, value);
    }

private:
    virtual QOVDate combine(const QOVDate& accumulator, const QOVDate& value) const = 0;

    // There is no special case for the first value: it is combined with this empty date, which is
    // also the result when nothing was added.
    QOVDate accumulator_ = QOVDate::empty();
};

class DateCombiner::MinValueCombiner final : public DateCombiner {
    QOVDate combine(const QOVDate& accumulator, const QOVDate& value) const override {
        return QOVDate::min(accumulator, value);
    }
};

class DateCombiner::MaxValueCombiner final : public DateCombiner {
    QOVDate combine(const QOVDate& accumulator, const QOVDate& value) const override {
        return QOVDate::max(accumulator, value);
    }
};

}  // namespace tolvarrules_54_0
