#include <functional>

#include <gmock/gmock.h>

#include "runtime/values/ISignRule.h"
#include "runtime/values/QOVRationalNumber.h"
#include "runtime/values/QOVString.h"
#include "tests/runtime/values/RuleValues.h"

namespace tolvarrules_54_0 {
namespace {

struct Case {
    const char* a;
    const char* b;
    const char* result;
};

// Besides its table, every operation must meet four common rules: NaN on either side gives a plain
// NaN without flags, and an invalid operand on either side makes the result invalid.
template <typename Operation>
void expectResults(Operation operation, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(show(operation(number(c.a), number(c.b))), c.result) << c.a << " with " << c.b;
    }
    EXPECT_EQ(show(operation(number("NaN L"), number("1 ISN"))), "NaN");
    EXPECT_EQ(show(operation(number("1 ISN"), number("NaN L"))), "NaN");
    EXPECT_TRUE(operation(number("1"), number("2 I")).isInvalid());
    EXPECT_TRUE(operation(number("1 I"), number("2")).isInvalid());
}

// Stands for a field whose value may not be negative, which closes the downward direction of an
// unknown number.
struct NoSign : ISignRule {
    bool mayBeNegative() const override { return false; }
};

TEST(QOVRationalNumber, TakesItsFlagsFromTheFieldValue) {
    const NoSign noSign;
    // Zero is already the lower limit here, so S is missing; without a rule both directions stay
    // open.
    EXPECT_EQ(show({QOVString::unknown(), &noSign}), "0 LN");
    EXPECT_EQ(show({QOVString::unknown(), nullptr}), "0 LSN");
    EXPECT_EQ(show({QOVString("x", false, true), nullptr}), "0 I");
    EXPECT_EQ(show({QOVString("", false, false), nullptr}), "0 N");
    // The rule affects only the flags: a negative value that is present is kept.
    EXPECT_EQ(show({QOVString("-1,50", false, false), &noSign}), "-1.5");
    // The same text passes above when marked invalid, since it is then not parsed.
    EXPECT_THROW(QOVRationalNumber(QOVString("x", false, false), nullptr), std::runtime_error);
}

TEST(QOVRationalNumber, OperatorsIgnoreFlagsAndAreFalseOnNaN) {
    EXPECT_TRUE(number("1 ILSN") == number("1"));
    EXPECT_TRUE(number("1") != number("2"));
    const auto nan = QOVRationalNumber::nan();
    for (const QOVRationalNumber& x : {nan, number("0")}) {
        // Even != is false when NaN takes part, unlike with built-in floating-point numbers.
        EXPECT_FALSE(x == nan || x != nan || x < nan || x <= nan || x > nan || x >= nan);
    }
}

TEST(QOVRationalNumber, SumsAndDifferencesCarryTheDirections) {
    // N survives only if both summands have it.
    expectResults(std::plus(), {{"0.1 L", "0.2 S", "0.3 LS"}, {"0 N", "0 N", "0 N"}, {"0 N", "1", "1"}});
    // Subtraction turns the directions of the right operand round: if 3 may be larger, 5 - 3 may
    // be smaller.
    expectResults(std::minus(), {{"5 L", "3", "2 L"}, {"5", "3 L", "2 S"}, {"5", "3 S", "2 L"}});
}

TEST(QOVRationalNumber, ProductsAndQuotientsFollowTheSigns) {
    // A negative factor swaps the directions: 3 L may be 4, and -2 * 4 is below -6. An exact zero
    // fixes the product at 0 whatever the other factor is. Two factors of 0 S may both be
    // negative, so their product can only grow.
    expectResults(std::multiplies(), {{"-2", "3 L", "-6 S"},
                                      {"3 S", "2", "6 S"},
                                      {"3 S", "-2", "-6 L"},
                                      {"0 LSN", "0", "0"},
                                      {"0 L", "0 L", "0 L"},
                                      {"0 S", "0 S", "0 L"},
                                      {"0 LN", "0 SN", "0 SN"}});
    // A divisor that may move toward zero may also cross it: 4 S could be 2, giving 0.5, or -1,
    // giving -1, hence LS. Moving away from zero leaves one direction, as 1 / 4 L can only shrink.
    // Division by zero outweighs the invalid flag.
    expectResults(std::divides(), {{"1 I", "0 L", "NaN"},
                                   {"1", "4 L", "0.25 S"},
                                   {"1", "4 S", "0.25 LS"},
                                   {"1", "-4 S", "-0.25 L"},
                                   {"1", "-4 L", "-0.25 LS"},
                                   {"6 L", "-2", "-3 S"}});
}

TEST(QOVRationalNumber, AnExactOperandBoundsAnEqualExtreme) {
    // An exact 2 keeps the maximum from falling below 2, so the S of an equal operand disappears.
    // With 2 LS and 3, the 2 might still rise above 3, but its way down does not matter.
    expectResults(QOVRationalNumber::max,
                  {{"2 S", "2", "2"}, {"2 S", "2 S", "2 S"}, {"3 S", "2", "3 S"}, {"2 LS", "3", "3 L"}});
    expectResults(QOVRationalNumber::min,
                  {{"2", "2 L", "2"}, {"2 L", "2 L", "2 L"}, {"2 L", "3", "2 L"}, {"3 LS", "2", "2 S"}});
}

TEST(QOVRationalNumber, AbsoluteValueAndRounding) {
    EXPECT_EQ(show(number("-3 S").abs()), "3 L");
    // -3 L may rise to -1 or beyond 3, so its absolute value can become smaller or larger.
    EXPECT_EQ(show(number("-3 IL").abs()), "3 ILS");
    EXPECT_EQ(show(number("0 SN").abs()), "0 LN");
    EXPECT_EQ(show(number("NaN I").abs()), "NaN");
    // Rounding keeps the directions but drops N. A half is rounded away from zero.
    EXPECT_EQ(show(number("-1.25 ILN").round(1)), "-1.3 IL");
    EXPECT_EQ(show(number("-1.21 S").roundFloor(1)), "-1.3 S");
    EXPECT_EQ(show(number("-1.29").roundCeiling(1)), "-1.2");
    EXPECT_EQ(show(number("NaN I").round(0)), "NaN");
}

TEST(QOVRationalNumber, PowersNeedASmallIntegerExponent) {
    // The exponent has to be an integer from -1000 to 1000; outside that the result is NaN even
    // for base 1. An exact exponent 0 gives an exact 1 whatever flags the base has.
    expectResults(QOVRationalNumber::pow, {{"1", "1000", "1"},
                                           {"1", "1001", "NaN"},
                                           {"1", "-1001", "NaN"},
                                           {"2", "2.5", "NaN"},
                                           {"0 I", "-1", "NaN"},
                                           {"2", "-2", "0.25"},
                                           {"0 N", "2", "0 N"},
                                           {"0 LSN", "0", "1"}});
}

TEST(QOVRationalNumber, PowersFollowTheDirectionsOfBaseAndExponent) {
    // A base that may cross zero opens both ways under an even exponent: 2 S could be 1 or -3,
    // giving 1 or 9. With a negative base, a changed exponent may also flip the sign, so -2 to the
    // power 2 L could become -8 or 16. For base 0 only exponent 0 matters: 0 to the power 2 S may
    // turn into 1, hence 0 L.
    expectResults(
        QOVRationalNumber::pow,
        {{"2 L", "2", "4 L"},     {"2 S", "2", "4 LS"},      {"-2 S", "2", "4 L"},  {"-2 L", "2", "4 LS"},
         {"-2 S", "3", "-8 S"},   {"-2 L", "3", "-8 L"},     {"2 L", "2 L", "4 L"}, {"2 L", "2 S", "4 LS"},
         {"1 L", "2 L", "1 LS"},  {"2", "2 S", "4 S"},       {"1", "2 LS", "1"},    {"0.5", "2 L", "0.25 S"},
         {"2", "-2 L", "0.25 L"}, {"0", "0 L", "1 S"},       {"0", "0 S", "1 L"},   {"0", "2 S", "0 L"},
         {"0", "2 L", "0"},       {"-0.5", "1 L", "-0.5 L"}, {"-1", "2 LS", "1 S"}, {"-0.5", "2 S", "0.25 LS"},
         {"-2", "3 S", "-8 L"},   {"-2", "2 L", "4 LS"}});
}

}  // namespace
}  // namespace tolvarrules_54_0
