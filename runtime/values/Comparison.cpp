/*
 * Evaluates the comparison operators of rules on numbers, dates, date ranges and strings. Each
 * public function first deals with unusable operands, then reduces the comparison to an ordering
 * that satisfies() checks against the operator. Numbers also support the tolerance operators, and
 * mayReverse decides whether their result is certain. Operators that do not suit the operands end
 * in throwFaultyCode.
 */
#include "runtime/values/Comparison.h"

#include <compare>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/values/QOVDateRange.h"
#include "runtime/values/QOVRationalNumber.h"

namespace tolvarrules_54_0 {
namespace {

const char* const kFaultyCode = "Fehlerhafte Codeerzeugung: ";

[[noreturn]] void throwFaultyCode(const std::string& reason) {
    throw std::runtime_error(kFaultyCode + reason);
}

std::string unknownOperator(ComparisonOperator op) {
    return "Unbekannter Vergleichsoperator <" + std::to_string(static_cast<std::int32_t>(op)) + ">";
}

bool isPlainRelation(ComparisonOperator op) {
    // Relies on the six plain relations being numbered without gaps from Greater, 0, to
    // LessOrEqual, 5; renumbering the enum would break this test.
    return op >= ComparisonOperator::Greater && op <= ComparisonOperator::LessOrEqual;
}

/// `op` is a plain relation.
bool satisfies(std::partial_ordering order, ComparisonOperator op) {
    switch (op) {
    case ComparisonOperator::Greater:
        return std::is_gt(order);
    case ComparisonOperator::NotEqual:
        return std::is_neq(order);
    case ComparisonOperator::Less:
        return std::is_lt(order);
    case ComparisonOperator::Equal:
        return std::is_eq(order);
    case ComparisonOperator::GreaterOrEqual:
        return std::is_gteq(order);
    default:
        // LessOrEqual is the only plain relation left here. Another operator would be treated like
        // it, hence the precondition.
        return std::is_lteq(order);
    }
}

std::optional<std::int32_t> toleranceOf(ComparisonOperator op) {
    switch (op) {
    case ComparisonOperator::DiffersByMoreThan10:
        return 10;
    case ComparisonOperator::DiffersByMoreThan5:
        return 5;
    case ComparisonOperator::DiffersByMoreThan2:
        return 2;
    case ComparisonOperator::DiffersByMoreThan1:
        return 1;
    default:
        return std::nullopt;
    }
}

// The tolerance is exclusive and ignores direction: with DiffersByMoreThan10, 15 and 5 differ by
// exactly 10 and fail, while 16 and 5 hold in either order.
bool relationHolds(ComparisonOperator op, const RationalNumber& a, const RationalNumber& b) {
    if (isPlainRelation(op)) {
        return satisfies(a <=> b, op);
    }
    if (const std::optional<std::int32_t> tolerance = toleranceOf(op)) {
        return (a - b).abs() > RationalNumber(*tolerance);
    }
    throwFaultyCode(unknownOperator(op));
}

// Presumes that the relation holds now and asks whether the difference a - b may move towards
// breaking it. For 7 > 5 the difference is 2, so doubt arises if a may be smaller or b larger.
bool mayReverse(ComparisonOperator op, const QOVRationalNumber& a, const QOVRationalNumber& b) {
    const bool differenceMayRise = a.isPossiblyLarger() || b.isPossiblySmaller();
    const bool differenceMayFall = a.isPossiblySmaller() || b.isPossiblyLarger();
    switch (op) {
    case ComparisonOperator::Greater:
    case ComparisonOperator::GreaterOrEqual:
        return differenceMayFall;
    case ComparisonOperator::Less:
    case ComparisonOperator::LessOrEqual:
        return differenceMayRise;
    case ComparisonOperator::Equal:
        return differenceMayRise || differenceMayFall;
    default:
        // NotEqual and the tolerance operators break when the difference shrinks towards 0. For 1
        // and 20 it is -19, so only a rise matters; for 20 and 1 only a fall.
        return a < b ? differenceMayRise : differenceMayFall;
    }
}

/// Throws unless `op` is `Equal` or `NotEqual`. The two texts name the operands in the messages.
void requireEquality(ComparisonOperator op, const char* operands, const char* toleranceOperands) {
    if (op == ComparisonOperator::Equal || op == ComparisonOperator::NotEqual) {
        return;
    }
    if (isPlainRelation(op)) {
        throwFaultyCode(std::string("Bei ") + operands + " sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (toleranceOf(op)) {
        throwFaultyCode(std::string("Aufruf eines ToleranzVergleichs mit ") + toleranceOperands);
    }
    throwFaultyCode(unknownOperator(op) + "\n");
}

}  // namespace

ValidType compareNumbers(ComparisonOperator op, const QOVRationalNumber& a, const QOVRationalNumber& b) {
    // The operands are tested before the operator, so an unsupported operator throws only when
    // both numbers are usable.
    if (a.isNaN() || b.isNaN() || a.isInvalid() || b.isInvalid() ||
        !relationHolds(op, a.getRationalNumber(), b.getRationalNumber())) {
        return ValidType::NotSatisfied;
    }
    return mayReverse(op, a, b) ? ValidType::SatisfiedUncertain : ValidType::Satisfied;
}

bool compareDates(ComparisonOperator op, boost::posix_time::ptime a, boost::posix_time::ptime b) {
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    if (!isPlainRelation(op)) {
        // This message carries the prefix twice.
        throwFaultyCode(kFaultyCode + unknownOperator(op) + "\n");
    }
    // The sign of the difference in ticks stands for the order of the two times.
    return satisfies((a - b).ticks() <=> 0, op);
}

bool compareDateRanges(ComparisonOperator op, const QOVDateRange& a, const QOVDateRange& b) {
    const bool starts = compareDates(op, a.getStart(), b.getStart());
    const bool ends = compareDates(op, a.getEnd(), b.getEnd());
    // Comes after both date comparisons, so a tolerance operator on valid dates already throws in
    // compareDates with its message, and this check mainly catches relations such as Less.
    requireEquality(op, "Date-Ranges", "Date-Ranges");
    // Equal needs both bounds to agree, while one differing bound is enough for NotEqual.
    return op == ComparisonOperator::Equal ? starts && ends : starts || ends;
}

bool compareStrings(ComparisonOperator op, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    requireEquality(op, "Strings", "Stringparametern");
    return satisfies(a <=> b, op);
}

}  // namespace tolvarrules_54_0
