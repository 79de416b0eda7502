/*
 * Checks how rule comparisons judge numbers, dates, date ranges and texts under a given operator.
 * Numbers yield a ValidType, which can also say that a satisfied relation might still be
 * overturned; the other kinds yield a plain bool. The helpers number and moment build the operands
 * from short texts, where a trailing L or S acts in these cases like a value that may turn out
 * larger or smaller. A missing number, date or text gives a negative result even for an unknown
 * operator, whereas an unsupported operator on present values throws a runtime_error with a fixed
 * German message.
 */
#include <gmock/gmock.h>

#include "runtime/values/Comparison.h"
#include "runtime/values/QOVDateRange.h"
#include "tests/runtime/values/RuleValues.h"

namespace tolvarrules_54_0 {
namespace {

using enum ComparisonOperator;
using enum ValidType;

// A scoped enum may hold a number that has no enumerator, which lets the tests pass an operator
// the comparisons do not know.
constexpr ComparisonOperator kUnused{7};

// ThrowsMessage compares the whole what() text, so each reason below has to match to the last
// character, including a trailing newline.
auto throwsFaultyCode(const std::string& reason) {
    return testing::ThrowsMessage<std::runtime_error>("Fehlerhafte Codeerzeugung: " + reason);
}

TEST(Comparison, PlainRelationsAgreeForNumbersAndDates) {
    // Whether the relation holds for a smaller, an equal and a larger left operand.
    const std::pair<ComparisonOperator, std::string> relations[] = {
        {Greater, "--+"}, {NotEqual, "+-+"},       {Less, "+--"},
        {Equal, "-+-"},   {GreaterOrEqual, "-++"}, {LessOrEqual, "++-"},
    };
    const DateTime middle = moment("2024-01-01");
    for (const auto& [op, expected] : relations) {
        for (const int offset : {-1, 0, 1}) {
            // Offsets -1, 0 and 1 select characters 0, 1 and 2. For Less, "+--" therefore expects
            // success at offset -1 and failure at 0 and 1.
            const bool wanted = expected[offset + 1] == '+';
            EXPECT_EQ(compareNumbers(op, QOVRationalNumber(offset), number("0")), wanted ? Satisfied : NotSatisfied);
            // A single microsecond has to be enough to tell two dates apart.
            EXPECT_EQ(compareDates(op, middle + boost::posix_time::microseconds(offset), middle), wanted);
        }
    }
}

TEST(Comparison, NumbersAreUncertainOnlyInADirectionThatReverses) {
    // A satisfied relation becomes uncertain when an open direction could undo it: 5 S > 3 may
    // fall to 3 or below, while 5 L > 3 S can only drift further apart. The reverse is not
    // reported, so 3 L > 5 stays NotSatisfied although the left side might grow past 5. For a
    // tolerance the gap counts: 10 S and 4 differ by 6, which may shrink to 5. Invalid and NaN
    // operands satisfy nothing, not even NotEqual, and NaN is recognised before the unknown
    // operator could throw.
    const struct {
        const char* a;
        ComparisonOperator op;
        const char* b;
        ValidType result;
    } cases[] = {
        {"5 L", Greater, "3 S", Satisfied},
        {"5 S", Greater, "3", SatisfiedUncertain},
        {"3", GreaterOrEqual, "3 L", SatisfiedUncertain},
        {"3 L", Greater, "5", NotSatisfied},
        {"3 S", LessOrEqual, "3 L", Satisfied},
        {"3", Less, "5 S", SatisfiedUncertain},
        {"3", Equal, "3 L", SatisfiedUncertain},
        {"3", Equal, "3 S", SatisfiedUncertain},
        {"0 N", Equal, "0", Satisfied},
        {"3 S", NotEqual, "5 L", Satisfied},
        {"3 L", NotEqual, "5", SatisfiedUncertain},
        {"10 S", DiffersByMoreThan5, "4", SatisfiedUncertain},
        {"10 L", DiffersByMoreThan5, "4", Satisfied},
        {"5 I", Greater, "3", NotSatisfied},
        {"5", NotEqual, "NaN", NotSatisfied},
        {"NaN", kUnused, "5", NotSatisfied},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareNumbers(c.op, number(c.a), number(c.b)), c.result) << c.a << " with " << c.b;
    }
}

// The tolerance itself is still accepted: 0 against 10 does not satisfy DiffersByMoreThan10, but 0
// against 10.01 does. The smaller operand stands on the left, so the size of the difference
// matters and not its sign.
TEST(Comparison, ADifferenceOfExactlyTheToleranceIsTolerated) {
    const std::pair<ComparisonOperator, std::string> tolerances[] = {
        {DiffersByMoreThan10, "10"}, {DiffersByMoreThan5, "5"}, {DiffersByMoreThan2, "2"}, {DiffersByMoreThan1, "1"}};
    for (const auto& [op, tolerance] : tolerances) {
        EXPECT_EQ(compareNumbers(op, number("0"), number(tolerance)), NotSatisfied);
        EXPECT_EQ(compareNumbers(op, number("0"), number(tolerance + ".01")), Satisfied);
    }
}

TEST(Comparison, MissingDatesAndEmptyTextsSatisfyNothing) {
    // NotEqual is in the list because a missing value must not count as different, and kUnused
    // because the missing value has to be noticed before the operator is rejected.
    for (const ComparisonOperator op : {Equal, NotEqual, Greater, kUnused}) {
        EXPECT_FALSE(compareDates(op, {}, moment("2024-01-01")));
        EXPECT_FALSE(compareStrings(op, "a", ""));
    }
    EXPECT_TRUE(compareStrings(Equal, "a", "a"));
    EXPECT_TRUE(compareStrings(NotEqual, "a", "A"));
}

TEST(Comparison, RangesDifferWhenEitherBoundDoes) {
    const QOVDateRange january(moment("2024-01-01"), moment("2024-01-31"), false, false);
    const QOVDateRange quarter(moment("2024-01-01"), moment("2024-03-31"), false, false);
    EXPECT_TRUE(compareDateRanges(Equal, january, january));
    EXPECT_FALSE(compareDateRanges(Equal, january, quarter));
    EXPECT_TRUE(compareDateRanges(NotEqual, january, quarter));
    // An empty range is not "different" from January either, so a false NotEqual does not imply
    // equality.
    EXPECT_FALSE(compareDateRanges(NotEqual, january, QOVDateRange::empty()));
}

TEST(Comparison, UnsupportedOperatorsAreFaultsOfTheRule) {
    const QOVDateRange day(moment("2024-01-01"), moment("2024-01-01"), false, false);
    const QOVDateRange none = QOVDateRange::empty();
    EXPECT_THAT([] { compareNumbers(kUnused, number("1"), number("1")); },
                throwsFaultyCode("Unbekannter Vergleichsoperator <7>"));
    // With two present ranges the reason itself begins with the common prefix, so the full message
    // carries that prefix twice and ends in a newline.
    EXPECT_THAT([&] { compareDateRanges(DiffersByMoreThan10, day, day); },
                throwsFaultyCode("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n"));
    // The same operator on two empty ranges is reported with another text, so the message depends
    // on the operands as well as on the operator.
    EXPECT_THAT([&] { compareDateRanges(DiffersByMoreThan10, none, none); },
                throwsFaultyCode("Aufruf eines ToleranzVergleichs mit Date-Ranges"));
    EXPECT_THAT([&] { compareDateRanges(Less, day, day); },
                throwsFaultyCode("Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
    EXPECT_THAT([] { compareStrings(Greater, "a", "b"); },
                throwsFaultyCode("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
    EXPECT_THAT([] { compareStrings(DiffersByMoreThan1, "a", "b"); },
                throwsFaultyCode("Aufruf eines ToleranzVergleichs mit Stringparametern"));
    EXPECT_THAT([] { compareStrings(NotMatching, "a", "b"); },
                throwsFaultyCode("Unbekannter Vergleichsoperator <12>\n"));
}

}  // namespace
}  // namespace tolvarrules_54_0
