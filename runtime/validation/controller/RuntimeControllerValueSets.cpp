/*
 * Tells rules whether field values lie in a set, lie outside it, repeat, or fit a predefined
 * format. Questions about one value read it and search the given set directly. Those that set
 * several references against a group of values first gather that group into a CollectedValues, let
 * withNumbersFor add the parsed numbers, and then walk the instances with a predicate. The first
 * reference decides through isNumberMode whether numbers or texts are compared, so the numbers
 * must be prepared with the same references that are walked. Filters, lowered group levels or
 * absent values can make a positive answer uncertain.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/format/definitions/FormatDefinitionString.h"
#include "runtime/format/definitions/FormatDefinitionVordefiniert.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/store/ValidierungsParameter.h"
#include "runtime/validation/RuntimeController.h"
#include "runtime/validation/controller/InstanceWalk.h"

namespace tolvarrules_54_0 {
namespace {

/// Limits the levels above a field's own, or all those of a container. True when one was lowered.
bool limitGroupLevels(FieldInstanceRange& range, const RtValueStore& store) {
    // With 3 levels, a field has levels 0 and 1 limited and keeps level 2 as it is; a container
    // has 0 to 2 limited.
    const std::size_t end = range.getLevelCount() - (range.isField() ? 1 : 0);
    bool lowered = false;
    for (std::size_t level = 0; level < end; ++level) {
        // The call stands left of the || so that it runs for each level. The other way round, the
        // first lowered level would leave the later ones unlimited.
        lowered = range.limitLevel(level, store.getMaxIndex(level)) || lowered;
    }
    return lowered;
}

}  // namespace

ValidType RuntimeController::isOneOfNumbers(const IterationState& state, const FieldReference& reference,
                                            const NumberSet& set) const {
    return isOneOfNumbers(makeIdentifier(state, reference), set);
}

// An empty text, which getValueText also returns for an unusable identifier, is never a member.
ValidType RuntimeController::isOneOfNumbers(const RtInternalIdentifier& identifier, const NumberSet& set) const {
    const std::string text = getValueText(identifier);
    if (text.empty()) {
        return ValidType::NotSatisfied;
    }
    const auto element = set.find(QOVRationalNumber(text));
    // Equality with an uncertain element is not enough, because that element may still change;
    // only a certain one counts.
    return satisfiedIf(element != set.end() && isCertain(*element));
}

ValidType RuntimeController::isOneOfTexts(const IterationState& state, const FieldReference& reference,
                                          const StringSet& set) const {
    return isOneOfTexts(makeIdentifier(state, reference), set);
}

ValidType RuntimeController::isOneOfTexts(const RtInternalIdentifier& identifier, const StringSet& set) const {
    const QOVString value = getString(identifier);
    return satisfiedIf(value.hasValue() && set.contains(value));
}

ValidType RuntimeController::isNoneOfNumbers(const IterationState& state, const FieldReference& reference,
                                             const NumberSet& set) const {
    return isNoneOfNumbers(makeIdentifier(state, reference), set);
}

// Not the negation of isOneOfNumbers: an empty value satisfies neither, and one invalid element
// rules out the answer for each value. For the value 5, the certain elements 3 and 4 give a
// certain answer, while 3 and an unknown element give an uncertain one.
ValidType RuntimeController::isNoneOfNumbers(const RtInternalIdentifier& identifier, const NumberSet& set) const {
    const std::string text = getValueText(identifier);
    if (text.empty()) {
        return ValidType::NotSatisfied;
    }
    const QOVRationalNumber value(text);
    // An unknown element may yet turn out to differ, even when it equals the value now.
    const auto rulesOut = [&](const QOVRationalNumber& element) {
        return element.isInvalid() || (!element.isUnknown() && element == value);
    };
    return satisfiedIf(std::ranges::none_of(set, rulesOut), std::ranges::any_of(set, &QOVRationalNumber::isUnknown));
}

ValidType RuntimeController::isNoneOfTexts(const IterationState& state, const FieldReference& reference,
                                           const StringSet& set) const {
    return isNoneOfTexts(makeIdentifier(state, reference), set);
}

// Here an unknown or invalid element counts only after the plain lookup has found no equal text.
ValidType RuntimeController::isNoneOfTexts(const RtInternalIdentifier& identifier, const StringSet& set) const {
    const QOVString value = getString(identifier);
    if (!value.hasValue() || set.contains(value)) {
        return ValidType::NotSatisfied;
    }
    const auto doubtful = std::ranges::find_if(set, isUnknownOrInvalid);
    // The first doubtful element in the set's order decides the result, by whether it is invalid;
    // later ones are not looked at.
    return doubtful == set.end() ? ValidType::Satisfied : uncertainIf(!doubtful->isInvalid());
}

// Translates the categories into the stored values that the field's format lists for them and
// looks the field's value up there. Only the first reference is read.
ValidType RuntimeController::isOneOfDisplayValues(const IterationState& state, FieldReferences references,
                                                  std::span<const QOVString> categories) const {
    std::vector<std::string> texts;
    for (const QOVString& category : categories) {
        // A single category without a certain value settles the answer, before the references or
        // the format are consulted.
        if (!holds(hasCertainValue(category))) {
            return ValidType::NotSatisfied;
        }
        texts.push_back(category.getText());
    }
    if (references.empty()) {
        return ValidType::NotSatisfied;
    }
    const QOVString value = getString(state, references.front());
    const auto* format =
        dynamic_cast<const FormatDefinitionString*>(meta_.getFormatDefinition(references.front().getName()));
    return satisfiedIf(holds(hasCertainValue(value)) && format != nullptr &&
                       format->getValuesForCategory(texts).contains(value.getText()));
}

// One collection serves all references, so a value also counts as repeated when its first
// occurrence is in another field. With the values A, B, A the third insertion fails and ends the
// search. Absent instances are skipped, so two empty fields are no duplicates.
ValidType RuntimeController::hasDuplicateValues(const IterationState& state, FieldReferences references) const {
    const bool numberMode = isNumberMode(references);
    CollectedValues seen;
    for (const FieldReference& reference : references) {
        const auto isRepeated = [&](const RtInternalIdentifier& instance) {
            if (!isPresent(instance)) {
                return false;
            }
            // Recorded before the insertion, so that the doubt covers the instance that completes
            // the pair as well as those present before it.
            seen.uncertain = seen.uncertain || isFilteredRange(reference);
            return numberMode ? !seen.numbers.insert(getNumber(instance)).second
                              : !seen.texts.insert(getValueText(instance)).second;
        };
        if (findInstance(state, reference, Walk::Limited, isRepeated)) {
            return satisfiedIf(true, seen.uncertain);
        }
    }
    return ValidType::NotSatisfied;
}

// The other side is gathered first, and failing to gather it gives NotSatisfied. The numbers
// depend on the type of the references, not on that of the others.
ValidType RuntimeController::noneOfValuesIn(const IterationState& state, FieldReferences references,
                                            FieldReferences others) const {
    CollectedValues values;
    if (!collectValuesChecked(state, others, values.texts, values.uncertain)) {
        return ValidType::NotSatisfied;
    }
    return noneOfValuesIn(state, references, withNumbersFor(references, std::move(values)));
}

ValidType RuntimeController::noneOfValuesIn(const IterationState& state, FieldReferences references,
                                            const TextSet& texts) const {
    return noneOfValuesIn(state, references, withNumbersFor(references, {.texts = texts}));
}

// Satisfied only when the walk finds neither an unusable instance nor a shared value. An absent
// instance does not stop the walk but leaves the answer uncertain, since a value entered later
// could be a shared one.
ValidType RuntimeController::noneOfValuesIn(const IterationState& state, FieldReferences references,
                                            const CollectedValues& values) const {
    // Without references the walk below finds nothing shared, and only the doubt about the others remains.
    if (values.unusable) {
        return ValidType::NotSatisfied;
    }
    const bool numberMode = isNumberMode(references);
    bool uncertain = values.uncertain;
    const auto rulesOut = [&](const RtInternalIdentifier& instance) {
        const InstanceState found = instanceState(instance, false);
        uncertain = uncertain || found == InstanceState::Absent;
        return found == InstanceState::Unusable ||
               (found == InstanceState::Present && valueIn(instance, values, numberMode));
    };
    for (const FieldReference& reference : references) {
        FieldInstanceRange range(reference, state);
        // The limiting has to run before the walk and for each reference, hence its place at the
        // front of the expression. The walk can then take the range as declared. The flag comes
        // last and keeps the doubt from earlier references.
        uncertain = limitGroupLevels(range, store_) || hasFilter(reference) || uncertain;
        if (findInstance(range, Walk::AsDeclared, rulesOut)) {
            return ValidType::NotSatisfied;
        }
    }
    return satisfiedIf(true, uncertain);
}

// Uses the lenient collectValues, so an unusable instance among the others contributes nothing
// instead of deciding the answer.
ValidType RuntimeController::anyValueIn(const IterationState& state, FieldReferences references,
                                        FieldReferences others) const {
    CollectedValues values;
    values.uncertain = collectValues(state, others, values.texts);
    return anyValueIn(state, references, withNumbersFor(references, std::move(values)));
}

ValidType RuntimeController::anyValueIn(const IterationState& state, FieldReferences references,
                                        const TextSet& texts) const {
    return anyValueIn(state, references, withNumbersFor(references, {.texts = texts}));
}

ValidType RuntimeController::anyValueIn(const IterationState& state, FieldReferences references,
                                        const CollectedValues& values) const {
    // Nothing can be shared with an empty collection, so the walk is spared. The counterpart
    // anyValueNotIn must not take this shortcut: there, any present value lies outside an empty
    // collection.
    if (values.texts.empty()) {
        return ValidType::NotSatisfied;
    }
    return anyValueWithMembership(state, references, values, /*member=*/true, Walk::LimitedAndPruned);
}

ValidType RuntimeController::anyValueNotIn(const IterationState& state, FieldReferences references,
                                           FieldReferences others) const {
    CollectedValues values;
    // When no reference has a value, none can lie outside the others, and collecting them is
    // skipped.
    if (nonePresent(state, references) || !collectValuesChecked(state, others, values.texts, values.uncertain)) {
        return ValidType::NotSatisfied;
    }
    return anyValueNotIn(state, references, withNumbersFor(references, std::move(values)));
}

ValidType RuntimeController::anyValueNotIn(const IterationState& state, FieldReferences references,
                                           const TextSet& texts) const {
    return anyValueNotIn(state, references, withNumbersFor(references, {.texts = texts}));
}

ValidType RuntimeController::anyValueNotIn(const IterationState& state, FieldReferences references,
                                           const CollectedValues& values) const {
    if (values.unusable) {
        return ValidType::NotSatisfied;
    }
    return anyValueWithMembership(state, references, values, /*member=*/false, Walk::Limited);
}

// Common search behind anyValueIn and anyValueNotIn, with `member` saying which side of the
// collection is wanted. For the texts A and B, an instance holding C matches when `member` is
// false, because the lookup result false equals it; an instance holding A matches when it is true.
ValidType RuntimeController::anyValueWithMembership(const IterationState& state, FieldReferences references,
                                                    const CollectedValues& values, bool member, Walk walk) const {
    const bool numberMode = isNumberMode(references);
    const auto matches = [&](const RtInternalIdentifier& instance) {
        // Presence is tested first, otherwise an absent instance would count as a value outside
        // the collection.
        return isPresent(instance) && valueIn(instance, values, numberMode) == member;
    };
    for (const FieldReference& reference : references) {
        if (findInstance(state, reference, walk, matches)) {
            // The first reference with a match ends the search, so its filter alone, beside the
            // doubt about the collection, decides the certainty.
            return satisfiedIf(true, values.uncertain || isFilteredRange(reference));
        }
    }
    return ValidType::NotSatisfied;
}

// Strict way to collect, for questions where an overlooked value would falsify the answer: it
// gives up with false at the first range that visitUsable rejects. `texts` may then be partly
// filled and must not be used. A filter or a lowered level raises `uncertain` even if the range
// contributes no value.
bool RuntimeController::collectValuesChecked(const IterationState& state, FieldReferences references, TextSet& texts,
                                             bool& uncertain) const {
    for (const FieldReference& reference : references) {
        FieldInstanceRange range(reference, state);
        uncertain = limitGroupLevels(range, store_) || hasFilter(reference) || uncertain;
        if (!visitUsable(range, uncertain, [&](const auto& instance) { texts.insert(getValueText(instance)); })) {
            return false;
        }
    }
    return true;
}

// Lenient way to collect, returning whether a filter took part. Unlike in collectValuesChecked, a
// filtered reference counts only once one of its instances has contributed a text.
bool RuntimeController::collectValues(const IterationState& state, FieldReferences references, TextSet& texts) const {
    bool filtered = false;
    for (const FieldReference& reference : references) {
        FieldInstanceRange range(reference, state);
        findInstance(range, Walk::LimitedAndPruned, [&](const RtInternalIdentifier& instance) {
            if (isPresent(instance)) {
                texts.insert(getValueText(instance));
                filtered = filtered || hasFilter(reference);
            }
            // The predicate is used only for its side effect; answering false keeps the walk going
            // to the last instance.
            return false;
        });
    }
    return filtered;
}

// Outside number mode the set stays empty, and valueIn then looks only at the texts.
NumberSet RuntimeController::toNumberSet(const TextSet& texts, bool numberMode) {
    NumberSet numbers;
    if (numberMode) {
        for (const std::string& text : texts) {
            numbers.emplace(text);
        }
    }
    return numbers;
}

// The first reference speaks for the whole list, and an empty list means text comparison.
bool RuntimeController::isNumberMode(FieldReferences references) const {
    return !references.empty() && isNumberField(references.front().getName());
}

// Must run after the texts are complete, because the numbers are derived from them and do not
// follow later insertions.
CollectedValues RuntimeController::withNumbersFor(FieldReferences references, CollectedValues values) const {
    values.numbers = toNumberSet(values.texts, isNumberMode(references));
    return values;
}

// `numberMode` has to agree with the mode used in withNumbersFor. If it were true for a collection
// prepared as text, the empty number set would make each value look foreign.
bool RuntimeController::valueIn(const RtInternalIdentifier& identifier, const CollectedValues& values,
                                bool numberMode) const {
    return numberMode ? values.numbers.contains(getNumber(identifier))
                      : values.texts.contains(getValueText(identifier));
}

ValidType RuntimeController::isValidPredefined(const IterationState& state, const FieldReference& reference,
                                               std::string_view typeName) const {
    return hasPredefinedValidity(state, reference, typeName, true);
}

ValidType RuntimeController::isInvalidPredefined(const IterationState& state, const FieldReference& reference,
                                                 std::string_view typeName) const {
    return hasPredefinedValidity(state, reference, typeName, false);
}

// An absent value satisfies neither the valid nor the invalid question, so the two callers are not
// each other's negation.
ValidType RuntimeController::hasPredefinedValidity(const IterationState& state, const FieldReference& reference,
                                                   std::string_view typeName, bool valid) const {
    const RtInternalIdentifier identifier = makeIdentifier(state, reference);
    if (!isPresent(identifier)) {
        return ValidType::NotSatisfied;
    }
    const FormatDefinitionVordefiniert format(kNotSet, kNotSet, typeName);
    const FormalResult result = format.checkValue(store_.getWert(identifier), parameter_.steuernummerDefinition);
    // Any result other than Valid counts as invalid. With `valid` false, such a result gives false
    // == false and satisfies the rule.
    return satisfiedIf((result == FormalResult::Valid) == valid);
}

}  // namespace tolvarrules_54_0
