/*
 * Calculates exact values and, beside each, the directions in which the real value may still move.
 * An operation reads the operands' flags as a `Drift`, derives the drift of the result from the
 * signs involved, and builds the result through `combine` or `resultOf`. Subtraction reverses the
 * second drift, division multiplies by the reciprocal, and powers have rules of their own. NaN
 * overrides the flags of both operands.
 */
#include "runtime/values/QOVRationalNumber.h"

#include "runtime/values/ISignRule.h"
#include "runtime/values/QOVString.h"

namespace tolvarrules_54_0 {
namespace {

// Powers are computed exactly, so their digits grow with the exponent; this bounds the work.
constexpr std::int32_t kMaxExponent = 1000;

/// The directions in which a number may still move.
struct Drift {
    bool up = false;
    bool down = false;

    Drift reversed() const { return {down, up}; }
    Drift operator|(Drift other) const { return {up || other.up, down || other.down}; }

    /// The drift of a product with a fixed factor of this sign.
    Drift times(int sign) const {
        // A factor of 0 holds the product at 0 however far the other one moves.
        if (sign == 0) {
            return {};
        }
        return sign > 0 ? *this : reversed();
    }
};

Drift driftOf(const QOVRationalNumber& number) {
    return {number.isPossiblyLarger(), number.isPossiblySmaller()};
}

int signOf(const QOVRationalNumber& number) {
    return number.getRationalNumber().sign();
}

// Times its own sign, a number's drift becomes that of its magnitude: -5 that may be larger has a
// magnitude that may shrink. A held 0 gives false.
bool mayMoveTowardZero(const QOVRationalNumber& number) {
    return driftOf(number).times(signOf(number)).down;
}

QOVRationalNumber resultOf(RationalNumber value, bool invalid, Drift drift, bool noValue) {
    return QOVRationalNumber(std::move(value), {invalid, drift.up, drift.down, noValue});
}

QOVRationalNumber combine(const QOVRationalNumber& a, const QOVRationalNumber& b, RationalNumber value, Drift drift) {
    if (a.isNaN() || b.isNaN()) {
        return QOVRationalNumber::nan();
    }
    // One operand with a value is enough: a missing field plus 5 has a value.
    return resultOf(std::move(value), a.isInvalid() || b.isInvalid(), drift, !a.hasValue() && !b.hasValue());
}

Drift driftFromExponent(const RationalNumber& base, std::int32_t exponent, Drift drift) {
    const RationalNumber one(1);
    const RationalNumber magnitude = base.abs();
    if (base.sign() == 0) {
        // The power is 1 at the exponent 0, and 0 above it.
        return {.up = drift.down, .down = exponent == 0 && !drift.down};
    }
    if (base.sign() > 0) {
        // Above 1 the power follows the exponent, below 1 it runs against it, and at 1 it stands
        // still: (1/2)^3 may be smaller if the exponent may be larger.
        return drift.times((base - one).sign());
    }
    // The powers of a negative base alternate in sign: unless their magnitude can grow, this one is an extreme.
    if ((magnitude < one && drift.down) || (magnitude > one && drift.up)) {
        return {true, true};
    }
    // An odd power is negative and can only rise, an even one can only fall: (-2)^3 = -8 with an
    // exponent that may be smaller leads to 4, -2 or 1, all above -8.
    const bool odd = exponent % 2 != 0;
    return {.up = odd, .down = !odd};
}

Drift driftOfPower(const QOVRationalNumber& base, const QOVRationalNumber& exponent) {
    const Drift x = driftOf(base);
    const Drift y = driftOf(exponent);
    const std::int32_t k = exponent.getInt();
    if (exponent.isUnknown() && base.isUnknown()) {
        const bool canOnlyGrow = base.getRationalNumber() > RationalNumber(1) && !x.down && !y.down;
        return {.up = true, .down = !canOnlyGrow};
    }
    if (exponent.isUnknown()) {
        return driftFromExponent(base.getRationalNumber(), k, y);
    }
    if (k == 0 || !base.isUnknown()) {
        return {};
    }
    // Odd powers rise with their base. Even ones can grow from either drift, as the base may pass
    // 0 and go on, but shrink only if the base may approach 0.
    return k % 2 != 0 ? x : Drift{.up = true, .down = mayMoveTowardZero(base)};
}

}  // namespace

// The text of an invalid or unknown field is not parsed, as it might throw; the number is 0 then.
// Whether there is a value depends on the text alone, so an invalid "12x" gives 0 with a value.
QOVRationalNumber::QOVRationalNumber(const QOVString& text, const ISignRule* format)
    : value_(text.isInvalid() || text.isUnknown() ? RationalNumber() : RationalNumber(text.getText())),
      flags_{.invalid = text.isInvalid(),
             .possiblyLarger = text.isUnknown(),
             .possiblySmaller = text.isUnknown() && (format == nullptr || format->mayBeNegative()),
             .noValue = !text.hasValue()} {}

QOVRationalNumber QOVRationalNumber::operator+(const QOVRationalNumber& other) const {
    return combine(*this, other, value_ + other.value_, driftOf(*this) | driftOf(other));
}

QOVRationalNumber QOVRationalNumber::operator-(const QOVRationalNumber& other) const {
    return combine(*this, other, value_ - other.value_, driftOf(*this) | driftOf(other).reversed());
}

QOVRationalNumber QOVRationalNumber::operator*(const QOVRationalNumber& other) const {
    const Drift a = driftOf(*this);
    const Drift b = driftOf(other);
    // The change of a product has three parts: each operand moving against the other's held value,
    // and both moving together. This is the last part. It alone shows that 0 times 0 may be larger
    // when both factors may be.
    const Drift bothMove{.up = (a.up && b.up) || (a.down && b.down), .down = (a.up && b.down) || (a.down && b.up)};
    return combine(*this, other, value_ * other.value_, bothMove | a.times(signOf(other)) | b.times(signOf(*this)));
}

QOVRationalNumber QOVRationalNumber::operator/(const QOVRationalNumber& other) const {
    return *this * other.reciprocal();
}

QOVRationalNumber QOVRationalNumber::min(const QOVRationalNumber& a, const QOVRationalNumber& b) {
    const QOVRationalNumber& least = a < b ? a : b;
    // The minimum rises only if the smaller operand does, or both do on a tie, yet either operand
    // can pull it down: the minimum of 3 and a 5 that may be smaller is a 3 that may be smaller.
    const bool up = a == b ? a.isPossiblyLarger() && b.isPossiblyLarger() : least.isPossiblyLarger();
    return combine(a, b, least.value_, {.up = up, .down = a.isPossiblySmaller() || b.isPossiblySmaller()});
}

QOVRationalNumber QOVRationalNumber::max(const QOVRationalNumber& a, const QOVRationalNumber& b) {
    const QOVRationalNumber& greatest = a > b ? a : b;
    const bool down = a == b ? a.isPossiblySmaller() && b.isPossiblySmaller() : greatest.isPossiblySmaller();
    return combine(a, b, greatest.value_, {.up = a.isPossiblyLarger() || b.isPossiblyLarger(), .down = down});
}

QOVRationalNumber QOVRationalNumber::abs() const {
    if (isNaN()) {
        return nan();
    }
    // Any drift can enlarge the magnitude, since 5 that may be smaller could also be -10.
    return resultOf(value_.abs(), isInvalid(), {.up = isUnknown(), .down = mayMoveTowardZero(*this)}, !hasValue());
}

QOVRationalNumber QOVRationalNumber::reciprocal() const {
    if (isNaN()) {
        return nan();
    }
    // A value that may cross 0 can send its reciprocal either way.
    const Drift drift = mayMoveTowardZero(*this) ? Drift{true, true} : driftOf(*this).reversed();
    return resultOf(value_.reciprocal(), isInvalid(), drift, !hasValue());
}

QOVRationalNumber QOVRationalNumber::pow(const QOVRationalNumber& base, const QOVRationalNumber& exponent) {
    if (base.isNaN() || exponent.isNaN()) {
        return nan();
    }
    if (signOf(exponent) < 0) {
        // Multiplying by -1 also reverses the exponent's drift. A base of 0 becomes NaN here.
        return pow(base.reciprocal(), exponent * QOVRationalNumber(-1));
    }
    const std::int32_t k = exponent.getInt();
    // `getInt` truncates and saturates, so comparing back exposes fractions: 2.5 gives 2, which
    // differs.
    if (k > kMaxExponent || exponent.value_ != RationalNumber(k)) {
        return nan();
    }
    RationalNumber power = base.value_.pow(k);
    // A missing base to the power 0 is 1, a real result. This reads `power` before the next line
    // moves it away.
    const bool noValue = !base.hasValue() && power.sign() == 0;
    return resultOf(std::move(power), base.isInvalid() || exponent.isInvalid(), driftOfPower(base, exponent), noValue);
}

QOVRationalNumber QOVRationalNumber::roundToPlaces(std::int32_t places, Rounding rounding) const {
    if (isNaN()) {
        return nan();
    }
    return resultOf(value_.roundToPlaces(places, rounding), isInvalid(), driftOf(*this), false);
}

}  // namespace tolvarrules_54_0
