#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvarrules_54_0 {

enum class Rounding : std::uint8_t {
    HalfAwayFromZero = 0,
    AwayFromZero = 1,
    TowardZero = 2,
    TowardPositiveInfinity = 3,
    TowardNegativeInfinity = 4,
};

/// An integer was asked of NaN.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An exact fraction of unlimited size, or NaN. An operation without a defined result, and every operation on NaN,
/// gives NaN.
///
/// A fraction of two 64-bit integers, which covers every ordinary amount, needs no allocation. Threads may share a
/// constant number.
class RationalNumber {
public:
    /// The number 0.
    RationalNumber() = default;

    explicit RationalNumber(std::int64_t value);

    /// No amount may pass through floating point.
    template <std::floating_point Float>
    explicit RationalNumber(Float value) = delete;

    /// NaN when the denominator is 0. Larger fractions are built with `operator/`.
    RationalNumber(std::int64_t numerator, std::int64_t denominator);

    /// Parses an optional '-', digits, and optionally ',' or '.' with more digits. Any of these may be missing, so
    /// "" and "-" are 0. Throws `std::runtime_error` for every other text.
    explicit RationalNumber(std::string_view text);

    static RationalNumber nan() {
        RationalNumber result;
        result.denominator_ = 0;
        return result;
    }

    bool isNaN() const { return denominator_ == 0; }

    /// -1, 0 or 1; 0 also for NaN.
    int sign() const { return static_cast<int>(numerator_ > 0) - static_cast<int>(numerator_ < 0); }

    /// The value truncated toward zero and saturated at the 32-bit limits. Throws `DivisionByZero` on NaN.
    std::int32_t getInt() const;

    /// NaN is unordered, and equal to nothing.
    std::partial_ordering operator<=>(const RationalNumber& other) const;
    bool operator==(const RationalNumber& other) const { return std::is_eq(*this <=> other); }

    RationalNumber operator+(const RationalNumber& other) const;
    RationalNumber operator-(const RationalNumber& other) const;
    RationalNumber operator*(const RationalNumber& other) const;
    RationalNumber operator/(const RationalNumber& other) const;
    RationalNumber operator-() const;
    RationalNumber abs() const;
    RationalNumber reciprocal() const;

    /// The exact power; 0 to the power 0 is 1.
    RationalNumber pow(std::int32_t exponent) const;

    /// The value times `scale`, rounded to an integer. Throws `std::runtime_error` for an unknown mode.
    RationalNumber roundScaled(const RationalNumber& scale, Rounding rounding) const;

    /// Throws as `roundScaled` does, and `std::invalid_argument` for a negative number of places.
    RationalNumber roundToPlaces(std::int32_t places, Rounding rounding) const;

    /// The rounded value with exactly `places` digits behind the separator and at least one before it, or "NaN".
    /// Throws as `roundToPlaces` does.
    std::string toText(std::int32_t places, Rounding rounding, char separator) const;

private:
    struct Big;

    template <typename Operation>
    static auto withFractions(const RationalNumber& a, const RationalNumber& b, Operation operation);

    // In lowest terms with a positive denominator; 0/0 is NaN. A value too large for these two is held by `big_`,
    // and they are then its sign over 1.
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
    std::shared_ptr<const Big> big_;
};

}  // namespace tolvarrules_54_0
