/*
 * Checks exact rational arithmetic, its parsing and its output. Fractions that outgrow 64 bits
 * must stay exact, which is tested against the rational type of Boost.Multiprecision. Undefined
 * results become NaN and pass on through further arithmetic, whereas malformed text, bad rounding
 * arguments and the conversion of NaN to int throw.
 */
#include <array>

#include <boost/multiprecision/cpp_int.hpp>
#include <gmock/gmock.h>

#include "runtime/values/RationalNumber.h"

namespace tolvarrules_54_0 {
namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;
using testing::ThrowsMessage;
using Number = RationalNumber;

TEST(RationalNumber, ParsesDecimalTexts) {
    // Missing digits count as zero, even when only a sign or a separator is left.
    for (const char* zero : {"", "-", "000", "0,000", ".", "-0", "-,"}) {
        EXPECT_EQ(Number(zero), Number()) << zero;
    }
    // Point and comma are both accepted as separator. Leading zeros must not exhaust the 64-bit
    // range, a negative denominator moves its sign to the number, and the last row has no positive
    // counterpart in 64 bits.
    const std::pair<const char*, Number> cases[] = {
        {"1.50", {3, 2}},
        {"1,5", {3, 2}},
        {"010", {10, 1}},
        {"5.", {5, 1}},
        {"-.05", {1, -20}},
        {"100,00", {100, 1}},
        {"0000000000000000000000019.5", {39, 2}},
        {"-9223372036854775808", {INT64_MIN, 1}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Number(text), expected) << text;
    }
}

TEST(RationalNumber, NamesTheFirstUnexpectedByte) {
    // The index counts bytes, and text outside ASCII is escaped byte by byte, so "ä" appears as
    // two escapes and is reported by its first byte.
    const std::pair<const char*, const char*> cases[] = {
        {" 1", R"(RationalNumber(" 1"): unexpected character ' ' (U+0020) at index 0.)"},
        {"+1", R"(RationalNumber("+1"): unexpected character '+' (U+002B) at index 0.)"},
        {"--1", R"(RationalNumber("--1"): unexpected character '-' (U+002D) at index 1.)"},
        {"1,2,3", R"(RationalNumber("1,2,3"): unexpected character ',' (U+002C) at index 3.)"},
        {"1'\"", R"(RationalNumber("1'\""): unexpected character '\'' (U+0027) at index 1.)"},
        {".0ä", R"(RationalNumber(".0\u00C3\u00A4"): unexpected character '\u00C3' (U+00C3) at index 2.)"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { return Number(c.first); }, ThrowsMessage<std::runtime_error>(c.second));
    }
}

// Goes through decimal texts because numerator and denominator may not fit into 64 bits.
Number numberOf(const cpp_rational& value) {
    return Number(numerator(value).str()) / Number(denominator(value).str());
}

// Forty places tell apart any two of the values below, and do not rely on the comparison under test.
void expectExact(const Number& actual, const cpp_rational& expected) {
    // Integer division of cpp_int cuts toward zero, so the number under test has to be rounded the
    // same way or negative values would differ.
    const cpp_int digits = numerator(expected) * pow(cpp_int(10), 40) / denominator(expected);
    const Number scaled = actual.roundScaled(Number(10).pow(40), Rounding::TowardZero);
    EXPECT_EQ(scaled.toText(0, Rounding::TowardZero, '.'), digits.str());
    EXPECT_EQ(actual, numberOf(expected));
}

TEST(RationalNumber, StaysExactAcrossThe64BitBorder) {
    std::vector<cpp_rational> values{0};
    // The values sit where 64-bit intermediate results overflow. 3037000500, for instance, is the
    // smallest integer whose square exceeds INT64_MAX, and 9223372036854775808 is one more than
    // INT64_MAX. Each is used with both signs and paired with every other and itself.
    for (const char* text :
         {"1", "19/100", "3037000500", "9223372036854775807", "9223372036854775808", "1/9223372036854775807",
          "9223372036854775807/9223372036854775806", "3/9223372036854775808", "100000000000000000000000000001/7"}) {
        values.emplace_back(text);
        values.emplace_back(-cpp_rational(text));
    }
    for (const cpp_rational& a : values) {
        for (const cpp_rational& b : values) {
            SCOPED_TRACE(a.str() + " and " + b.str());
            const Number x = numberOf(a);
            const Number y = numberOf(b);
            expectExact(x + y, a + b);
            expectExact(x - y, a - b);
            expectExact(x * y, a * b);
            // The reference type throws on division by zero; the NaN expected from Number is
            // covered in the next test.
            if (b != 0) {
                expectExact(x / y, a / b);
            }
            EXPECT_EQ(x < y, a < b);
            EXPECT_EQ(x == y, a == b);
        }
    }
}

TEST(RationalNumber, UndefinedResultsAreNaNAndStayNaN) {
    // A zero denominator is how NaN is built directly.
    const Number nan(1, 0);
    for (const Number& x : {Number(), Number(3, 2), Number(10).pow(30)}) {
        for (const Number& result : {x + nan, nan - x, x * nan, x / nan, nan / x, x / Number()}) {
            EXPECT_TRUE(result.isNaN());
        }
        EXPECT_EQ(x <=> nan, std::partial_ordering::unordered);
    }
    // NaN to the power 0 stays NaN, although zero to the power 0 is 1.
    for (const Number& result : {-nan, nan.abs(), nan.reciprocal(), nan.pow(0), Number().reciprocal(), Number().pow(-1),
                                 nan.roundToPlaces(2, Rounding::TowardZero)}) {
        EXPECT_TRUE(result.isNaN());
    }
    // An int cannot express NaN, so this conversion throws instead of passing it on.
    EXPECT_THAT([&] { nan.getInt(); }, ThrowsMessage<DivisionByZero>("RationalNumber::getInt() called on NaN."));
}

TEST(RationalNumber, GetIntTruncatesAndSaturates) {
    EXPECT_EQ(Number(7, 2).getInt(), 3);
    EXPECT_EQ(Number(-7, 2).getInt(), -3);
    EXPECT_EQ(Number("2147483648").getInt(), INT32_MAX);
    EXPECT_EQ(Number("-1000000000000000000000000").getInt(), INT32_MIN);
    // The fraction needs more than 64 bits, yet its integer part fits and must not saturate.
    EXPECT_EQ(Number("-2.000000000000000000000001").getInt(), -2);
}

TEST(RationalNumber, RoundsInEveryMode) {
    // The results in the order of the modes.
    const std::pair<const char*, std::array<const char*, 5>> cases[] = {
        {"0.125", {"0.13", "0.13", "0.12", "0.13", "0.12"}},
        {"-0.125", {"-0.13", "-0.13", "-0.12", "-0.12", "-0.13"}},
        {"-0.001", {"0.00", "-0.01", "0.00", "0.00", "-0.01"}},
        {"-12.30", {"-12.30", "-12.30", "-12.30", "-12.30", "-12.30"}},
        {"9.99499999999999999999999", {"9.99", "10.00", "9.99", "10.00", "9.99"}},
    };
    for (const auto& [text, results] : cases) {
        for (std::size_t mode = 0; mode < results.size(); ++mode) {
            // The index is cast to the enum, so the columns must follow the order of its
            // enumerators.
            const auto rounding = static_cast<Rounding>(mode);
            EXPECT_EQ(Number(text).toText(2, rounding, '.'), results[mode]) << text << " in mode " << mode;
            EXPECT_EQ(Number(text).roundToPlaces(2, rounding), Number(results[mode])) << text << " in mode " << mode;
        }
    }
    // The value 5 lies just past the five modes and is refused even though 1 needs no rounding.
    EXPECT_THAT([] { Number(1).roundToPlaces(0, Rounding{5}); },
                ThrowsMessage<std::runtime_error>("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding."));
    EXPECT_THROW(Number(1).roundToPlaces(-1, Rounding::TowardZero), std::invalid_argument);
}

TEST(RationalNumber, WritesTheAskedNumberOfPlaces) {
    EXPECT_EQ(Number(-5, 2).toText(0, Rounding::HalfAwayFromZero, ','), "-3");
    // Twenty places need a scale of 10^20, which no longer fits into 64 bits.
    EXPECT_EQ(Number(2, 3).toText(20, Rounding::HalfAwayFromZero, ','), "0,66666666666666666667");
    EXPECT_EQ(Number::nan().toText(2, Rounding::HalfAwayFromZero, ','), "NaN");
}

TEST(RationalNumber, RaisesToIntegerPowers) {
    EXPECT_EQ(Number(-2).pow(-1), Number(-1, 2));
    EXPECT_EQ(Number(2, 3).pow(2), Number(4, 9));
    EXPECT_EQ(Number().pow(0), Number(1));
    // The exponent is even, so the result is 1, but its negation does not fit into 32 bits.
    EXPECT_EQ(Number(-1).pow(INT32_MIN), Number(1));
    EXPECT_EQ(Number(2).pow(64), Number("18446744073709551616"));
}

}  // namespace
}  // namespace tolvarrules_54_0
