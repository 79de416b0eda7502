#pragma once

#include "runtime/validation/combiners/Combiner.h"
#include "runtime/values/QOVRationalNumber.h"

namespace tolvarrules_54_0 {

/// Folds numbers into one, and works out in which directions missing values could move it. Without a number the
/// result is 0.
class NumberCombiner : public Combiner<QOVRationalNumber, QOVRationalNumber> {
public:
    class SummeCombiner;
    class MinWertCombiner;
    class MaxWertCombiner;
    class FirstValueCombinerNumber;

    QOVRationalNumber result(bool filtered) const override;
    void add(const QOVRationalNumber& value, const IFormatDefinition* format, bool checkDefault) override;
    void markMissing(const IFormatDefinition* format) override;

protected:
    /// Whether no number has been combined yet.
    bool isEmpty() const { return empty_; }

private:
    virtual QOVRationalNumber combine(const QOVRationalNumber& accumulator, const QOVRationalNumber& value) const = 0;
    /// Asked when the result is formed.
    virtual bool missingMayRaise() const = 0;
    /// Asked whenever a value turns out to be missing.
    virtual bool missingMayLower(const IFormatDefinition* format) const = 0;

    bool lowerPossible_ = false;
    bool empty_ = true;
    QOVRationalNumber accumulator_{0};
};

class NumberCombiner::SummeCombiner final : public NumberCombiner {
    QOVRationalNumber combine(const QOVRationalNumber& accumulator, const QOVRationalNumber& value) const override {
        return accumulator + value;
    }
    bool missingMayRaise() const override { return true; }
    bool missingMayLower(const IFormatDefinition* format) const override;
};

class NumberCombiner::MinWertCombiner final : public NumberCombiner {
    QOVRationalNumber combine(const QOVRationalNumber& accumulator, const QOVRationalNumber& value) const override {
        return isEmpty() ? value : QOVRationalNumber::min(accumulator, value);
    }
    bool missingMayRaise() const override { return false; }
    bool missingMayLower(const IFormatDefinition* /*format*/) const override { return true; }
};

class NumberCombiner::MaxWertCombiner final : public NumberCombiner {
    QOVRationalNumber combine(const QOVRationalNumber& accumulator, const QOVRationalNumber& value) const override {
        return isEmpty() ? value : QOVRationalNumber::max(accumulator, value);
    }
    bool missingMayRaise() const override { return true; }
    bool missingMayLower(const IFormatDefinition* /*format*/) const override { return false; }
};

/// A gap before the first number makes it possibly smaller, but not possibly larger.
class NumberCombiner::FirstValueCombinerNumber final : public NumberCombiner {
    QOVRationalNumber combine(const QOVRationalNumber& accumulator, const QOVRationalNumber& value) const override {
        return isEmpty() ? value : accumulator;
    }
    bool missingMayRaise() const override { return isEmpty() && isMissing(); }
    bool missingMayLower(const IFormatDefinition* /*format*/) const override { return isEmpty() && isMissing(); }
};

}  // namespace tolvarrules_54_0
