/*
 * Calculates with exact fractions, kept in 64-bit integers while they fit and in unlimited ones
 * otherwise. An operation passes its operands through `withFractions`, which picks the width and
 * runs a single formula, and `Big::reduce` then brings the result to lowest terms and chooses its
 * storage. Operations that cannot introduce a common factor go straight to `ofLowestTerms` or
 * `ofSmall`. The formulas rely on denominators that are not negative, with 0 standing for NaN.
 */
#include "runtime/values/RationalNumber.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <numeric>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

using BigInt = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Holds the sum of two products of small values without overflow.
using WideInt = __int128;

// The range of a small numerator or denominator is symmetric, so that negating one cannot overflow.
constexpr std::int64_t kMaxSmall = std::numeric_limits<std::int64_t>::max();
// Every number of 18 digits fits in 64 bits, so digit counts can stand in for overflow checks.
constexpr std::size_t kMaxSmallDigits = std::numeric_limits<std::int64_t>::digits10;

template <typename Int>
struct Fraction {
    Int numerator;
    Int denominator;
};

template <typename Int>
Fraction<Int> fraction(Int numerator, Int denominator) {
    return {std::move(numerator), std::move(denominator)};
}

template <typename Int>
bool isSmall(const Fraction<Int>& value) {
    // The denominator needs no lower bound because it is not negative.
    return value.numerator >= -kMaxSmall && value.numerator <= kMaxSmall && value.denominator <= kMaxSmall;
}

template <typename Int>
Int roundToInteger(const Fraction<Int>& value, Rounding rounding) {
    const bool negative = value.numerator < 0;
    const Int& d = value.denominator;
    // Integer division truncates toward zero, so the bias is added to the magnitude first. For
    // -7/2, rounding half away takes a bias of 1 and gives -8/2 = -4; a bias of d - 1 lifts any
    // remainder to the next integer but leaves exact quotients alone. The denominator must be
    // positive.
    const auto roundMagnitude = [&](const Int& bias) {
        return (negative ? value.numerator - bias : value.numerator + bias) / d;
    };
    switch (rounding) {
    case Rounding::HalfAwayFromZero:
        return roundMagnitude(d / 2);
    case Rounding::AwayFromZero:
        return roundMagnitude(d - 1);
    case Rounding::TowardZero:
        return roundMagnitude(0);
    case Rounding::TowardPositiveInfinity:
        // Truncation already moves a negative number up and a positive one down: -3/2 becomes -1
        // here and -2 in the next case.
        return negative ? roundMagnitude(0) : roundMagnitude(d - 1);
    case Rounding::TowardNegativeInfinity:
        return negative ? roundMagnitude(d - 1) : roundMagnitude(0);
    }
    throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
}

// The exponent must not exceed `kMaxSmallDigits`, or the product overflows.
std::int64_t smallPowerOfTen(std::size_t exponent) {
    std::int64_t power = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

RationalNumber scaleOf(std::int32_t places) {
    if (places < 0) {
        throw std::invalid_argument("RationalNumber: negative number of decimals.");
    }
    const auto exponent = static_cast<std::size_t>(places);
    // Beyond 18 places the scale no longer fits this loop, and `pow` builds it in unlimited
    // integers.
    return exponent <= kMaxSmallDigits ? RationalNumber(smallPowerOfTen(exponent)) : RationalNumber(10).pow(places);
}

// Expects nothing but digits, and no more than 18 in the number as a whole.
std::int64_t appendSmallDigits(std::int64_t value, std::string_view digits) {
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Boost's own conversion would read a leading 0 as octal.
BigInt appendBigDigits(BigInt value, std::string_view digits) {
    // Blocks of up to 18 digits keep the costly big operations few: 20 digits take two rounds, the
    // second multiplying by 100 and adding the last two.
    while (!digits.empty()) {
        const std::string_view block = digits.substr(0, kMaxSmallDigits);
        value *= smallPowerOfTen(block.size());
        value += appendSmallDigits(0, block);
        digits.remove_prefix(block.size());
    }
    return value;
}

[[noreturn]] void throwUnexpectedCharacter(std::string_view text, std::size_t index) {
    std::array<char, 5> code{};
    // The cast keeps a byte above 7F from being sign-extended to eight digits. The code and the
    // index refer to bytes, so a multi-byte UTF-8 character is reported by its first one.
    std::snprintf(code.data(), code.size(), "%04X", static_cast<unsigned char>(text[index]));
    throw std::runtime_error("RationalNumber(\"" + RtString::escape(text, '"') + "\"): unexpected character '" +
                             RtString::escape(text.substr(index, 1), '\'') + "' (U+" + code.data() + ") at index " +
                             std::to_string(index) + ".");
}

// Moves the caller's view past the digits it returns; without a leading digit both stay as they
// are and the result is empty.
std::string_view takeDigits(std::string_view& text) {
    const auto end = std::ranges::find_if(text, [](char c) { return c < '0' || c > '9'; });
    const std::string_view digits(text.begin(), end);
    text.remove_prefix(digits.size());
    return digits;
}

struct DecimalText {
    bool negative = false;
    std::string_view whole;
    /// Without trailing zeros.
    std::string_view decimals;
};

// Takes an optional minus and a point or comma, and either digit part may be empty: "-12,50" gives
// negative, 12 and 5. The parts are views into `text`, which must outlive them.
DecimalText splitDecimalText(std::string_view text) {
    DecimalText parts;
    std::string_view rest = text;
    parts.negative = rest.starts_with('-');
    rest.remove_prefix(parts.negative ? 1 : 0);
    parts.whole = takeDigits(rest);
    if (rest.starts_with('.') || rest.starts_with(',')) {
        rest.remove_prefix(1);
        parts.decimals = takeDigits(rest);
    }
    if (!rest.empty()) {
        // What is left starts at the offending character, so the sizes give its index: "1.2.3"
        // leaves ".3" and reports 3.
        throwUnexpectedCharacter(text, text.size() - rest.size());
    }
    // Dropping the zeros keeps the scale small, so a long text such as 1.5 with thirty zeros still
    // takes the 64-bit path.
    while (parts.decimals.ends_with('0')) {
        parts.decimals.remove_suffix(1);
    }
    // The count is later cast to 32 bits as the exponent of the scale.
    if (parts.decimals.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("RationalNumber: number of decimals too large.");
    }
    return parts;
}

}  // namespace

/// A value beyond 64 bits, and the conversions between numbers and fractions of either width.
struct RationalNumber::Big {
    // In lowest terms, with a positive denominator and at least one part outside the small range.
    Fraction<BigInt> value;

    static Fraction<BigInt> fractionOf(const RationalNumber& number) {
        return number.big_ ? number.big_->value : fraction<BigInt>(number.numerator_, number.denominator_);
    }

    /// The number of a fraction whose denominator is not negative.
    static RationalNumber reduce(const Fraction<WideInt>& value) {
        if (!isSmall(value)) {
            // Both parts may shrink back once reduced: 2^62/3 times 3/2^62 overflows on each side
            // but ends as 1/1.
            return reduce(fraction<BigInt>(value.numerator, value.denominator));
        }
        RationalNumber result = ofSmall(value);
        // A denominator of 0 is left alone as NaN. Zero is reduced by its whole denominator, so it
        // has the one form 0/1.
        if (result.denominator_ > 1) {
            const std::int64_t divisor = std::gcd(result.numerator_, result.denominator_);
            result.numerator_ /= divisor;
            result.denominator_ /= divisor;
        }
        return result;
    }

    static RationalNumber reduce(Fraction<BigInt> value) {
        if (value.denominator > 1) {
            const BigInt divisor = gcd(value.numerator, value.denominator);
            value.numerator /= divisor;
            value.denominator /= divisor;
        }
        return ofLowestTerms(std::move(value));
    }

    // The caller vouches for lowest terms. A value that fits is stored small, so each number has
    // just one form.
    static RationalNumber ofLowestTerms(Fraction<BigInt> value) {
        if (value.denominator == 0 || isSmall(value)) {
            return ofSmall(value);
        }
        RationalNumber result;
        // Beside a big value, `numerator_` holds only the sign. It must be read before the
        // fraction is moved away.
        result.numerator_ = value.numerator.sign();
        result.big_ = std::make_shared<Big>(Big{std::move(value)});
        return result;
    }

    template <typename Int>
    static RationalNumber ofSmall(const Fraction<Int>& value) {
        // Starting from NaN gives every fraction over 0 the same form, whatever its numerator.
        RationalNumber result = nan();
        if (value.denominator != 0) {
            result.numerator_ = static_cast<std::int64_t>(value.numerator);
            result.denominator_ = static_cast<std::int64_t>(value.denominator);
        }
        return result;
    }
};

/// Runs one formula in machine integers when both numbers are small, and in unlimited ones otherwise.
/// NaN enters as 0/0, so a formula that multiplies the denominators passes it on by itself.
template <typename Operation>
auto RationalNumber::withFractions(const RationalNumber& a, const RationalNumber& b, Operation operation) {
    // One big operand lifts both to unlimited integers. The formula is compiled for both widths
    // and must return the same type for each.
    if (a.big_ || b.big_) {
        return operation(Big::fractionOf(a), Big::fractionOf(b));
    }
    return operation(fraction<WideInt>(a.numerator_, a.denominator_), fraction<WideInt>(b.numerator_, b.denominator_));
}

RationalNumber::RationalNumber(std::int64_t value) : RationalNumber(value, 1) {}

RationalNumber::RationalNumber(std::int64_t numerator, std::int64_t denominator) {
    // The sign moves to the numerator. The factor is 128 bits wide because negating the lowest
    // 64-bit value would overflow; the result, 2^63, is then stored as a big value.
    const WideInt direction = denominator < 0 ? -1 : 1;
    *this = Big::reduce(fraction(direction * numerator, direction * denominator));
}

RationalNumber::RationalNumber(std::string_view text) {
    const auto [negative, whole, decimals] = splitDecimalText(text);
    const int direction = negative ? -1 : 1;
    // The whole and decimal digits are read as one integer over a power of ten: 12.5 becomes
    // 125/10 and reduces to 25/2. With 18 digits at most, both parts fit in 64 bits.
    if (whole.size() + decimals.size() <= kMaxSmallDigits) {
        const std::int64_t digits = appendSmallDigits(appendSmallDigits(0, whole), decimals);
        *this = Big::reduce(fraction<WideInt>(direction * digits, smallPowerOfTen(decimals.size())));
    } else {
        const BigInt digits = appendBigDigits(appendBigDigits(0, whole), decimals);
        const BigInt scale = boost::multiprecision::pow(BigInt(10), static_cast<std::uint32_t>(decimals.size()));
        *this = Big::reduce(fraction(direction * digits, scale));
    }
}

std::int32_t RationalNumber::getInt() const {
    using Limits = std::numeric_limits<std::int32_t>;
    if (isNaN()) {
        throw DivisionByZero("RationalNumber::getInt() called on NaN.");
    }
    const RationalNumber whole = roundToPlaces(0, Rounding::TowardZero);
    // A whole number that is still big lies beyond 64 bits, so the largest small value with its
    // sign is enough for the clamp to saturate.
    const std::int64_t value = whole.big_ ? whole.sign() * kMaxSmall : whole.numerator_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::partial_ordering RationalNumber::operator<=>(const RationalNumber& other) const {
    // Must come first: the 0/0 of NaN would make the difference below 0 and so equal to
    // everything.
    if (isNaN() || other.isNaN()) {
        return std::partial_ordering::unordered;
    }
    return withFractions(*this, other, [](const auto& a, const auto& b) {
        // Cross-multiplying keeps the order as the denominators are positive: 1/3 against 1/2
        // gives 2 - 3 = -1, so less.
        const auto difference = a.numerator * b.denominator - b.numerator * a.denominator;
        // Comparing the two tests yields one ordering type for both integer widths.
        return static_cast<int>(difference > 0) <=> static_cast<int>(difference < 0);
    });
}

RationalNumber RationalNumber::operator+(const RationalNumber& other) const {
    return withFractions(*this, other, [](const auto& a, const auto& b) {
        return Big::reduce(
            fraction(a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator));
    });
}

RationalNumber RationalNumber::operator-(const RationalNumber& other) const {
    return *this + -other;
}

RationalNumber RationalNumber::operator*(const RationalNumber& other) const {
    return withFractions(*this, other, [](const auto& a, const auto& b) {
        return Big::reduce(fraction(a.numerator * b.numerator, a.denominator * b.denominator));
    });
}

RationalNumber RationalNumber::operator/(const RationalNumber& other) const {
    return *this * other.reciprocal();
}

RationalNumber RationalNumber::operator-() const {
    if (big_) {
        return Big::ofLowestTerms({-big_->value.numerator, big_->value.denominator});
    }
    // The small range is symmetric and no factor is added, so neither a range check nor a
    // reduction is needed.
    return Big::ofSmall(fraction(-numerator_, denominator_));
}

RationalNumber RationalNumber::abs() const {
    return sign() < 0 ? -*this : *this;
}

RationalNumber RationalNumber::reciprocal() const {
    if (big_) {
        // Multiplying both parts by the sign keeps the denominator positive: -2/3 becomes -3/2. In
        // the small case below, 0 turns into 0/0 and thus NaN.
        return Big::ofLowestTerms({sign() * big_->value.denominator, sign() * big_->value.numerator});
    }
    return Big::ofSmall(fraction(sign() * denominator_, sign() * numerator_));
}

RationalNumber RationalNumber::pow(std::int32_t exponent) const {
    // Without this, NaN to the power 0 would come out as 1/1.
    if (isNaN()) {
        return nan();
    }
    const Fraction<BigInt> base = Big::fractionOf(exponent < 0 ? reciprocal() : *this);
    // Widened before negating, since the lowest 32-bit exponent has no positive counterpart.
    const auto count = static_cast<std::uint32_t>(exponent < 0 ? -std::int64_t{exponent} : exponent);
    // Powers of two numbers without a common factor have none either, so no reduction is needed. A
    // small result returns to 64-bit storage.
    return Big::ofLowestTerms(
        {boost::multiprecision::pow(base.numerator, count), boost::multiprecision::pow(base.denominator, count)});
}

RationalNumber RationalNumber::roundScaled(const RationalNumber& scale, Rounding rounding) const {
    // `roundToInteger` divides by the denominator, which is 0 for NaN.
    if (isNaN() || scale.isNaN()) {
        return nan();
    }
    return withFractions(*this, scale, [rounding]<typename Int>(const Fraction<Int>& a, const Fraction<Int>& b) {
        const Fraction<Int> scaled{a.numerator * b.numerator, a.denominator * b.denominator};
        return Big::reduce(fraction<Int>(roundToInteger(scaled, rounding), 1));
    });
}

RationalNumber RationalNumber::roundToPlaces(std::int32_t places, Rounding rounding) const {
    const RationalNumber scale = scaleOf(places);
    // 2.345 to 2 places, half away from zero: 234.5 becomes 235, and 235/100 is held as 47/20.
    return roundScaled(scale, rounding) / scale;
}

std::string RationalNumber::toText(std::int32_t places, Rounding rounding, char separator) const {
    if (isNaN()) {
        return "NaN";
    }
    const RationalNumber scaled = roundScaled(scaleOf(places), rounding);
    // The digits are laid out without a sign, so that the padding goes in front of them and not
    // before a minus.
    const RationalNumber magnitude = scaled.abs();
    std::string text = magnitude.big_ ? magnitude.big_->value.numerator.str() : std::to_string(magnitude.numerator_);
    if (const auto decimals = static_cast<std::size_t>(places); decimals > 0) {
        if (text.size() <= decimals) {
            // Leaves at least one digit before the separator: 0.05 to 2 places is scaled to "5",
            // padded to "005" and becomes "0.05".
            text.insert(0, decimals + 1 - text.size(), '0');
        }
        text.insert(text.size() - decimals, 1, separator);
    }
    // The sign is that of the rounded number, so -0.001 to 2 places gives "0.00" without a minus.
    return scaled.sign() < 0 ? '-' + text : text;
}

}  // namespace tolvarrules_54_0
