#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

#include "runtime/values/QOVValue.h"
#include "runtime/values/RationalNumber.h"

namespace tolvarrules_54_0 {

class ISignRule;
class QOVString;

/// The state of a rule number.
struct NumberFlags {
    /// The number stems from a field value that is formally wrong.
    bool invalid = false;
    /// The real value may lie above the held one.
    bool possiblyLarger = false;
    /// The real value may lie below the held one.
    bool possiblySmaller = false;
    /// The number stands for a missing field value.
    bool noValue = false;

    bool operator==(const NumberFlags&) const = default;
};

/// An exact number as a rule value. Arithmetic works out from the operands' flags in which directions the result
/// may still move; an operand that is NaN gives `nan()`, whatever the flags.
class QOVRationalNumber final : public QOVValue {
public:
    /// A literal of a rule, without flags. Throws as `RationalNumber` does for a malformed text.
    explicit QOVRationalNumber(std::string_view literal) : value_(literal) {}

    /// The number of a field value. An invalid or unknown text gives 0 with the matching flags; an unknown one may
    /// be smaller unless `format` rules that out. `format` may be null. Throws for a malformed text.
    QOVRationalNumber(const QOVString& text, const ISignRule* format);

    explicit QOVRationalNumber(RationalNumber value, NumberFlags flags = {})
        : value_(std::move(value)), flags_(flags) {}

    template <std::integral Integer>
    explicit QOVRationalNumber(Integer value, NumberFlags flags = {}) : value_(value), flags_(flags) {}

    /// The result of an operation that has none, such as a division by 0.
    static QOVRationalNumber nan() { return QOVRationalNumber(RationalNumber::nan()); }

    /// The number of a field that is formally wrong.
    static QOVRationalNumber invalid() { return QOVRationalNumber(RationalNumber(), {.invalid = true}); }

    /// The number of a field that was not given and may have either sign.
    static QOVRationalNumber unknownZero() {
        return QOVRationalNumber(RationalNumber(), {.possiblyLarger = true, .possiblySmaller = true, .noValue = true});
    }

    bool isInvalid() const override { return flags_.invalid; }
    bool isUnknown() const override { return flags_.possiblyLarger || flags_.possiblySmaller; }
    bool hasValue() const override { return !flags_.noValue; }
    bool isPossiblyLarger() const { return flags_.possiblyLarger; }
    bool isPossiblySmaller() const { return flags_.possiblySmaller; }
    bool isNaN() const { return value_.isNaN(); }

    NumberFlags getFlags() const { return flags_; }
    const RationalNumber& getRationalNumber() const { return value_; }

    /// The value truncated toward zero and saturated at the 32-bit limits. Throws `DivisionByZero` on NaN.
    std::int32_t getInt() const { return value_.getInt(); }

    /// All six compare the values only and are false on NaN, so != is not the negation of ==.
    bool operator==(const QOVRationalNumber& other) const { return value_ == other.value_; }
    bool operator!=(const QOVRationalNumber& other) const { return *this < other || *this > other; }
    bool operator<(const QOVRationalNumber& other) const { return value_ < other.value_; }
    bool operator<=(const QOVRationalNumber& other) const { return value_ <= other.value_; }
    bool operator>(const QOVRationalNumber& other) const { return value_ > other.value_; }
    bool operator>=(const QOVRationalNumber& other) const { return value_ >= other.value_; }

    /// The result is invalid when either operand is, and has a value when either has one.
    QOVRationalNumber operator+(const QOVRationalNumber& other) const;
    QOVRationalNumber operator-(const QOVRationalNumber& other) const;
    QOVRationalNumber operator*(const QOVRationalNumber& other) const;
    QOVRationalNumber operator/(const QOVRationalNumber& other) const;
    static QOVRationalNumber min(const QOVRationalNumber& a, const QOVRationalNumber& b);
    static QOVRationalNumber max(const QOVRationalNumber& a, const QOVRationalNumber& b);

    QOVRationalNumber abs() const;
    QOVRationalNumber reciprocal() const;

    /// NaN unless the exponent is an integer from -1000 to 1000.
    static QOVRationalNumber pow(const QOVRationalNumber& base, const QOVRationalNumber& exponent);

    /// A rounded number always has a value. Throws as `RationalNumber::roundToPlaces` does.
    QOVRationalNumber roundToPlaces(std::int32_t places, Rounding rounding) const;
    QOVRationalNumber round(std::int32_t places) const { return roundToPlaces(places, Rounding::HalfAwayFromZero); }
    QOVRationalNumber roundFloor(std::int32_t places) const {
        return roundToPlaces(places, Rounding::TowardNegativeInfinity);
    }
    QOVRationalNumber roundCeiling(std::int32_t places) const {
        return roundToPlaces(places, Rounding::TowardPositiveInfinity);
    }

private:
    RationalNumber value_;
    NumberFlags flags_;
};

}  // namespace tolvarrules_54_0
