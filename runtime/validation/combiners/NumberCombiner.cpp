/*
 * Implements the shared part of the number combiners: folding values, noting gaps and turning
 * these into the directions in which the result may be off. A sum of 5 with a gap that cannot be
 * negative becomes 5, possibly larger.
 */
#include "runtime/validation/combiners/NumberCombiner.h"

#include "runtime/format/IFormatDefinition.h"

namespace tolvarrules_54_0 {

QOVRationalNumber NumberCombiner::result(bool filtered) const {
    if (!filtered && !isMissing()) {
        return accumulator_;
    }
    // Without any number the 0 is only a placeholder, so the true result may lie on either side.
    const bool eitherWay = filtered || empty_;
    return QOVRationalNumber(accumulator_.getRationalNumber(), {.possiblyLarger = eitherWay || missingMayRaise(),
                                                                .possiblySmaller = eitherWay || lowerPossible_});
}

void NumberCombiner::add(const QOVRationalNumber& value, const IFormatDefinition* format, bool checkDefault) {
    if (checkDefault && value == QOVRationalNumber(0) && (value.isInvalid() || value.isUnknown())) {
        markMissing(format);
        return;
    }
    accumulator_ = combine(accumulator_, value);
    empty_ = false;
}

void NumberCombiner::markMissing(const IFormatDefinition* format) {
    // Must come first: FirstValueCombinerNumber answers missingMayLower from isMissing, which this
    // call sets.
    Combiner::markMissing(format);
    lowerPossible_ = lowerPossible_ || missingMayLower(format);
}

// Without a format nothing rules out a negative value.
bool NumberCombiner::SummeCombiner::missingMayLower(const IFormatDefinition* format) const {
    return format == nullptr || format->mayBeNegative();
}

}  // namespace tolvarrules_54_0
