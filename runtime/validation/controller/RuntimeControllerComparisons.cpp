/*
 * Turns comparisons of rule values into a ValidType. Numbers, dates and date ranges go to the free
 * comparison functions, and for dates and ranges weigh() then settles what an invalid or unknown
 * side does to the outcome. Text is stricter: an operand that is not certain leaves the comparison
 * unsatisfied instead of uncertain.
 */
#include "runtime/validation/RuntimeController.h"
#include "runtime/values/Comparison.h"
#include "runtime/values/PatternCache.h"

namespace tolvarrules_54_0 {
namespace {

/// Weighs a relation between two values by their states.
ValidType weigh(bool relation, const QOVValue& a, const QOVValue& b) {
    // An invalid side defeats a true relation, while an unknown side lets it stand and merely
    // marks it uncertain.
    return satisfiedIf(relation && !a.isInvalid() && !b.isInvalid(), a.isUnknown() || b.isUnknown());
}

}  // namespace

ValidType RuntimeController::compareNumbers(ComparisonOperator op, const QOVRationalNumber& a,
                                            const QOVRationalNumber& b) {
    // The namespace qualifier is needed: the bare name would find this member again and recurse
    // without end.
    return tolvarrules_54_0::compareNumbers(op, a, b);
}

ValidType RuntimeController::compareDates(ComparisonOperator op, const QOVDate& a, const QOVDate& b) {
    return weigh(tolvarrules_54_0::compareDates(op, a.getDateTime(), b.getDateTime()), a, b);
}

ValidType RuntimeController::compareDateRanges(ComparisonOperator op, const QOVDateRange& a, const QOVDateRange& b) {
    return weigh(tolvarrules_54_0::compareDateRanges(op, a, b), a, b);
}

ValidType RuntimeController::compareString(ComparisonOperator op, const QOVString& value, std::string_view literal) {
    return satisfiedIf(isCertain(value) && compareStrings(op, value.getText(), literal));
}

ValidType RuntimeController::compareString(ComparisonOperator op, std::string_view literal, const QOVString& value) {
    return satisfiedIf(isCertain(value) && compareStrings(op, literal, value.getText()));
}

ValidType RuntimeController::compareString(ComparisonOperator op, const QOVString& a, const QOVString& b) {
    return satisfiedIf(isCertain(a) && isCertain(b) && compareStrings(op, a.getText(), b.getText()));
}

ValidType RuntimeController::matchesPattern(ComparisonOperator op, const QOVString& value, std::string_view pattern) {
    // Every operator except NotMatching asks for a match. Under NotMatching, a text that does not
    // match gives false == false and satisfies, but a value without text satisfies neither way.
    const bool matchWanted = op != ComparisonOperator::NotMatching;
    return satisfiedIf(value.hasValue() && getCachedPattern(pattern).matches(value.getText()) == matchWanted);
}

}  // namespace tolvarrules_54_0
