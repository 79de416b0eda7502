#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/interfaces/data/ValidationLogger.h"
#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/values/ComparisonOperator.h"
#include "runtime/values/QOVDate.h"
#include "runtime/values/QOVDateRange.h"
#include "runtime/values/QOVRationalNumber.h"
#include "runtime/values/QOVString.h"
#include "runtime/values/ValidType.h"
#include "runtime/values/ValueSet.h"
#include "runtime/values/date/DateRangeText.h"
#include "runtime/values/date/DateTime.h"
#include "runtime/values/date/DatumMitFormat.h"

namespace tolvarrules_54_0 {

template <typename Value, typename Result>
class Combiner;
class FieldInstanceRange;
class FieldReference;
class FormatDefinitionDatum;
class FormatDefinitionDatumBereich;
class IErgebnis;
class IMetaDataValidierung;
class IterationSpace;
class IterationState;
class RepetitionNotUniqueErrorCache;
struct ValidierungsParameter;

/// One field or container instance as the rules see it.
enum class InstanceState : std::int32_t {
    Present = 0,
    Absent = 1,
    /// The formal check rejected its value, or one that it depends on.
    Unusable = 2,
};

/// The references that a predicate covers, in order.
using FieldReferences = std::span<const FieldReference>;

/// For each reference to a group of rows, the references that are looked at in each of those rows.
using ReferencesByRow = std::map<FieldReference, std::vector<FieldReference>>;

/// The values that those of some references are compared with, for a rule that collects them only once.
struct CollectedValues {
    TextSet texts{};
    /// The same values; needed only where numbers are compared.
    NumberSet numbers{};
    /// Complete data could yield other values.
    bool uncertain = false;
    /// An instance was unusable, so no value is known to be missing from the sets.
    bool unusable = false;
};

/// The values of one repetition, with nothing in place of an absent one. A row without entries equals no other.
struct RowValues {
    std::vector<std::optional<std::string>> texts{};
    std::vector<std::optional<RationalNumber>> numbers{};

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the implicit comparison with 0 for a null pointer.
    std::partial_ordering operator<=>(const RowValues&) const = default;
};

/// What a rule may ask about the block under check: what is filled in, the typed values, and how they compare.
///
/// An absent value reads as unknown and a rejected one as invalid; neither throws. One controller serves one check
/// run, on the checking thread only. It owns nothing: what it was built over must outlive it.
class RuntimeController {
public:
    RuntimeController(IErgebnis& ergebnis, RtValueStore& store, ValidationLogger& logger,
                      const ValidierungsParameter& parameter, const IMetaDataValidierung& meta);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    /// Tells that the current rule is left out, and why.
    virtual void ruleNotEvaluated(std::string_view reason) = 0;

    /// With `withContainers`, a container that encloses a rejected value is unusable too, in a data kind that stores
    /// its containers.
    bool isUsable(const RtInternalIdentifier& identifier, bool withContainers) const;
    /// Defined below, since the rules ask it for every occurrence that they look at.
    InstanceState instanceState(const RtInternalIdentifier& identifier, bool withContainers) const;

    /// Lower the open levels, or only the usb level, to the largest indices in the data. True when one was lowered.
    bool limitToData(FieldInstanceRange& range) const;
    bool limitUsbToGroup(FieldInstanceRange& range) const;

    /// Both limit the range to the data first. An unusable instance is neither present nor empty.
    bool anyInstancePresent(FieldInstanceRange& range) const;
    bool anyInstanceNotEmpty(FieldInstanceRange& range) const;

    /// Over every instance of every reference. A result that rests on a filter or an absence is uncertain.
    ValidType allPresent(const IterationState& state, FieldReferences references) const;
    ValidType anyPresent(const IterationState& state, FieldReferences references) const;
    ValidType allEmpty(const IterationState& state, FieldReferences references) const;
    ValidType anyEmpty(const IterationState& state, FieldReferences references) const;
    /// Some instance is present and some is empty.
    ValidType partiallyPresent(const IterationState& state, FieldReferences references) const;

    /// The same tests, for the containers that a rule applies to.
    ValidType allContextsPresent(const IterationState& state, FieldReferences references) const {
        return allPresent(state, references);
    }
    ValidType anyContextPresent(const IterationState& state, FieldReferences references) const {
        return anyPresent(state, references);
    }

    /// Invalid when an instance is unusable; possibly larger when the references have room for more.
    QOVRationalNumber countPresent(const IterationState& state, FieldReferences references) const;

    /// Whether the top-level element `group` occurs with this index under this usb number; either may be `kAnyIndex`.
    ValidType contextExists(std::string_view group, std::int32_t index, std::int32_t usb) const;
    /// The same; with a usb number, the index goes through `resolveIndex`.
    ValidType contextExistsAt(std::string_view group, std::int32_t index, std::int32_t usb, const IterationState& state,
                              const FieldReference& reference) const;
    /// Turns the marker of a semantic level into the repetition that carries the state's key, and the wildcard into
    /// the one that carries the reference's key. Any other index, and a marker without a key, stays as it is.
    std::int32_t resolveIndex(std::string_view group, std::int32_t index, const IterationState& state,
                              const FieldReference& reference) const;

    /// False, after a call of `ruleNotEvaluated`, when the usb index fields contradict each other.
    bool checkUsbIndexFields();

    /// The largest index at this position of the index vector; 1 beyond the deepest one in the data.
    std::int32_t getInstanceCount(std::int32_t level) const;

    /// Whether the state's row is filled in although the row before it is empty.
    /// Throws `std::invalid_argument` for a state without a row, which is its third index.
    ValidType zeilenNichtAufsteigend(const IterationState& state, FieldReferences references) const;
    /// Whether the first instance of every reference is empty at `indices`, which begin with the usb number.
    bool previousRowEmpty(std::span<const std::int32_t> indices, FieldReferences references) const;

    /// Throws `std::invalid_argument` for a reference with a range layer, as does every read by reference.
    static RtInternalIdentifier makeIdentifier(const IterationState& state, const FieldReference& reference);

    /// The value in its internal form.
    QOVString getString(const IterationState& state, const FieldReference& reference) const;
    QOVString getString(const RtInternalIdentifier& identifier) const;
    /// Empty for an absent or unusable instance.
    std::string getValueText(const RtInternalIdentifier& identifier) const;

    /// An absent value is a 0 that may be larger and, if the field allows a sign, smaller.
    /// Throws `std::runtime_error` for a value that is no number.
    QOVRationalNumber getNumber(const IterationState& state, const FieldReference& reference) const;
    QOVRationalNumber getNumber(const RtInternalIdentifier& identifier) const;
    bool isNumberField(std::string_view uniqueName) const;

    /// In code points.
    QOVRationalNumber getLength(const IterationState& state, const FieldReference& reference) const;
    QOVRationalNumber getLength(const RtInternalIdentifier& identifier) const;

    /// The first day that the value can mean; invalid when its year is unknown, and without a value for a field that
    /// holds no date. A pattern without a year takes the assessment year.
    QOVDate getDate(const IterationState& state, const FieldReference& reference) const;
    QOVDate getDate(const RtInternalIdentifier& identifier) const;
    QOVDate stringToDate(const QOVString& text, const FormatDefinitionDatum* format) const;

    /// The start of the run's reference day, and of the assessment period.
    QOVDate getToday() const;
    QOVDate getVZDate() const;
    /// The run's reference time, with its time of day.
    QOVDate getNow() const;

    /// 0 for a date without a value.
    static QOVRationalNumber getYear(const QOVDate& date);
    static QOVRationalNumber getMonth(const QOVDate& date);
    static QOVRationalNumber getQuarter(const QOVDate& date);
    static QOVRationalNumber getDay(const QOVDate& date);
    static QOVRationalNumber getHour(const QOVDate& date);
    static QOVRationalNumber getMinute(const QOVDate& date);
    static QOVRationalNumber getSecond(const QOVDate& date);

    /// Without a value for a field that holds no date range.
    QOVDateRange getDateRange(const IterationState& state, const FieldReference& reference) const;
    QOVDateRange getDateRange(const RtInternalIdentifier& identifier) const;
    QOVDateRange stringToDateRange(const QOVString& text, const FormatDefinitionDatumBereich* format) const;
    /// The range between two date fields: as wide as partly known dates allow, and invalid when a year is unknown.
    /// Throws `std::invalid_argument` when both have a value and one is no date.
    QOVDateRange constructDateRange(const IterationState& state, const FieldReference& start,
                                    const FieldReference& end) const;
    /// A month or day that the pattern lacks is the first for the start and the last for the end.
    /// Throws `std::invalid_argument` when either is no date, or only a partially known one.
    static QOVDateRange datesAndFormatsToDateRange(const StartAndEnd<DatumMitFormat>& dates, int defaultYear);

    /// Not satisfied with an invalid operand; uncertain when an unknown one could reverse the result. An operator that
    /// the type does not support throws `std::runtime_error`.
    static ValidType compareNumbers(ComparisonOperator op, const QOVRationalNumber& a, const QOVRationalNumber& b);
    static ValidType compareDates(ComparisonOperator op, const QOVDate& a, const QOVDate& b);
    static ValidType compareDateRanges(ComparisonOperator op, const QOVDateRange& a, const QOVDateRange& b);

    /// An unknown, invalid or empty text is neither equal nor unequal to anything.
    static ValidType compareString(ComparisonOperator op, const QOVString& value, std::string_view literal);
    static ValidType compareString(ComparisonOperator op, std::string_view literal, const QOVString& value);
    static ValidType compareString(ComparisonOperator op, const QOVString& a, const QOVString& b);
    /// Whether the whole text matches or, with `NotMatching`, does not. Never satisfied without a text.
    static ValidType matchesPattern(ComparisonOperator op, const QOVString& value, std::string_view pattern);

    /// One value from all instances of the references; invalid when one is unusable. The result's flags tell whether
    /// absent instances or a filter leave room for another result. Only `firstString` never does.
    QOVRationalNumber sumNumbers(const IterationState& state, FieldReferences references) const;
    QOVRationalNumber minNumber(const IterationState& state, FieldReferences references) const;
    QOVRationalNumber maxNumber(const IterationState& state, FieldReferences references) const;
    QOVRationalNumber firstNumber(const IterationState& state, FieldReferences references) const;
    QOVDate minDate(const IterationState& state, FieldReferences references) const;
    QOVDate maxDate(const IterationState& state, FieldReferences references) const;
    QOVDate firstDate(const IterationState& state, FieldReferences references) const;
    QOVDateRange firstDateRange(const IterationState& state, FieldReferences references) const;
    QOVString firstString(const IterationState& state, FieldReferences references) const;
    QOVRationalNumber countDistinctNumbers(const IterationState& state, FieldReferences references) const;
    QOVRationalNumber countDistinctDates(const IterationState& state, FieldReferences references) const;
    QOVRationalNumber countDistinctStrings(const IterationState& state, FieldReferences references) const;

    /// Over values that the rule already holds; 0, or a date without a value, when there are none.
    static QOVRationalNumber minOfNumbers(const NumberSet& numbers);
    static QOVRationalNumber maxOfNumbers(const NumberSet& numbers);
    static QOVDate minOfDates(std::span<const QOVDate> dates);
    static QOVDate maxOfDates(std::span<const QOVDate> dates);

    /// Pairs the instances of the first reference with those of the last, as far as both reach.
    QOVRationalNumber sumOfProducts(const IterationState& state, FieldReferences references) const;

    /// Never satisfied for an instance without a value. A number matches only a certain element.
    ValidType isOneOfNumbers(const IterationState& state, const FieldReference& reference, const NumberSet& set) const;
    ValidType isOneOfNumbers(const RtInternalIdentifier& identifier, const NumberSet& set) const;
    ValidType isOneOfTexts(const IterationState& state, const FieldReference& reference, const StringSet& set) const;
    ValidType isOneOfTexts(const RtInternalIdentifier& identifier, const StringSet& set) const;
    /// Never satisfied for an instance without a value. An unknown element makes the result uncertain and an invalid
    /// one rules it out; among texts, the first such element decides.
    ValidType isNoneOfNumbers(const IterationState& state, const FieldReference& reference, const NumberSet& set) const;
    ValidType isNoneOfNumbers(const RtInternalIdentifier& identifier, const NumberSet& set) const;
    ValidType isNoneOfTexts(const IterationState& state, const FieldReference& reference, const StringSet& set) const;
    ValidType isNoneOfTexts(const RtInternalIdentifier& identifier, const StringSet& set) const;
    /// Whether the table enumeration of the first reference allows its value under these category texts.
    ValidType isOneOfDisplayValues(const IterationState& state, FieldReferences references,
                                   std::span<const QOVString> categories) const;

    /// This and the next three compare numbers when the first of `references` is a number field, and texts otherwise.
    /// They are not satisfied without references, but for `noneOfValuesIn`, and throw `std::runtime_error` for a text
    /// that should be a number.
    ValidType hasDuplicateValues(const IterationState& state, FieldReferences references) const;
    /// Not satisfied when an instance on either side is unusable. Without references it holds, uncertainly when the
    /// values of `others` are in doubt.
    ValidType noneOfValuesIn(const IterationState& state, FieldReferences references, FieldReferences others) const;
    ValidType noneOfValuesIn(const IterationState& state, FieldReferences references, const TextSet& texts) const;
    ValidType noneOfValuesIn(const IterationState& state, FieldReferences references,
                             const CollectedValues& values) const;
    /// Passes over unusable instances.
    ValidType anyValueIn(const IterationState& state, FieldReferences references, FieldReferences others) const;
    ValidType anyValueIn(const IterationState& state, FieldReferences references, const TextSet& texts) const;
    ValidType anyValueIn(const IterationState& state, FieldReferences references, const CollectedValues& values) const;
    /// Not satisfied when an instance of `others` is unusable.
    ValidType anyValueNotIn(const IterationState& state, FieldReferences references, FieldReferences others) const;
    ValidType anyValueNotIn(const IterationState& state, FieldReferences references, const TextSet& texts) const;
    ValidType anyValueNotIn(const IterationState& state, FieldReferences references,
                            const CollectedValues& values) const;

    /// Adds the present values to `texts`, and sets `uncertain` when there could be others. False when an instance is
    /// unusable.
    bool collectValuesChecked(const IterationState& state, FieldReferences references, TextSet& texts,
                              bool& uncertain) const;
    /// Adds the present values to `texts`. True when one of them came through a filter.
    bool collectValues(const IterationState& state, FieldReferences references, TextSet& texts) const;
    /// Empty unless `numberMode` is set. Throws `std::runtime_error` for a text that is no number.
    static NumberSet toNumberSet(const TextSet& texts, bool numberMode);

    /// These three pass over unusable instances, but for the emptiness that `notExactlyOnePresent` accepts.
    bool nonePresent(const IterationState& state, FieldReferences references) const;
    ValidType morePresentThanOne(const IterationState& state, FieldReferences references) const;
    ValidType notExactlyOnePresent(const IterationState& state, FieldReferences references) const;

    /// The opposite of `contextExists`, unless the group holds a rejected value. Never certain.
    ValidType contextMissing(std::string_view group, std::int32_t index, std::int32_t usb) const;
    ValidType contextMissing(std::string_view group, std::int32_t index, std::int32_t usb, const IterationState& state,
                             const FieldReference& reference) const;

    /// Whether any two date ranges overlap, or that of the first instance of `first` and one of the others.
    /// Both throw `std::runtime_error` for a present value that is no date range.
    ValidType datesOverlap(const IterationState& state, FieldReferences references) const;
    ValidType dateRangeOverlapsOthers(const IterationState& state, const FieldReference& first,
                                      FieldReferences others) const;

    /// Whether the references have the same values at `state` as in another row. The rows differ from the state at
    /// `positions` and at its last position; `prefixLevel` is that of `IndexPrefixRegistry::contains`. The first call
    /// fills `cache`, and later calls with it only look there. Throws `std::out_of_range` for a position that the
    /// state lacks.
    ValidType repetitionNotUnique(const IterationState& state, FieldReferences references,
                                  std::span<const std::size_t> positions, RepetitionNotUniqueErrorCache& cache,
                                  std::int32_t prefixLevel) const;
    /// Whether the rows are equal and not wholly absent; uncertain when they have absent entries.
    static ValidType compareRows(const RowValues& a, const RowValues& b);

    /// Whether the usb numbers that users see, or the indices under one usb, are other than 1 to n. Never certain.
    ValidType hasUsbGaps(std::string_view group) const;
    ValidType hasIndexGaps(std::string_view group, std::int32_t usb) const;
    /// Whether the second indices of the present instances are 1 to n. Never certain.
    ValidType indicesContiguous(const IterationState& state, FieldReferences references) const;

    /// Neither is satisfied unless the instance is present. An unknown type throws `std::runtime_error`.
    ValidType isValidPredefined(const IterationState& state, const FieldReference& reference,
                                std::string_view typeName) const;
    ValidType isInvalidPredefined(const IterationState& state, const FieldReference& reference,
                                  std::string_view typeName) const;

    static ValidType hasCertainValue(const QOVValue& value) {
        return satisfiedIf(value.hasValue() && isCertain(value));
    }
    static ValidType isEmptyValue(const QOVValue& value) {
        return satisfiedIf(!value.hasValue() && !value.isInvalid(), value.isUnknown());
    }
    static bool isCertain(const QOVValue& value) { return !value.isUnknown() && !value.isInvalid(); }
    static bool isUnknownOrInvalid(const QOVString& value) { return !isCertain(value); }

    /// Toward negative infinity, toward positive infinity, and half away from zero.
    static QOVRationalNumber roundDown(const QOVRationalNumber& number, std::int32_t places);
    static QOVRationalNumber roundUp(const QOVRationalNumber& number, std::int32_t places);
    static QOVRationalNumber round(const QOVRationalNumber& number, std::int32_t places);
    QOVRationalNumber roundDown(const RtInternalIdentifier& identifier, std::int32_t places) const;
    QOVRationalNumber roundUp(const RtInternalIdentifier& identifier, std::int32_t places) const;
    QOVRationalNumber round(const RtInternalIdentifier& identifier, std::int32_t places) const;
    static QOVRationalNumber abs(const QOVRationalNumber& number);
    QOVRationalNumber abs(const IterationState& state, const FieldReference& reference) const;
    /// As `getNumber`, but reads an unusable instance too.
    QOVRationalNumber getNumberRaw(const RtInternalIdentifier& identifier) const;

    /// See `QOVDate::plus`.
    static QOVDate addYears(const QOVDate& date, const QOVRationalNumber& count);
    static QOVDate addMonths(const QOVDate& date, const QOVRationalNumber& count);
    static QOVDate addDays(const QOVDate& date, const QOVRationalNumber& count);
    static QOVDate addHours(const QOVDate& date, const QOVRationalNumber& count);
    static QOVDate addMinutes(const QOVDate& date, const QOVRationalNumber& count);
    static QOVDate addSeconds(const QOVDate& date, const QOVRationalNumber& count);

    /// See `QOVDate::difference`.
    static QOVRationalNumber yearsBetween(const QOVDate& from, const QOVDate& to);
    static QOVRationalNumber monthsBetween(const QOVDate& from, const QOVDate& to);
    static QOVRationalNumber daysBetween(const QOVDate& from, const QOVDate& to);
    static QOVRationalNumber hoursBetween(const QOVDate& from, const QOVDate& to);
    static QOVRationalNumber minutesBetween(const QOVDate& from, const QOVDate& to);
    static QOVRationalNumber secondsBetween(const QOVDate& from, const QOVDate& to);

    /// The day at 00:00, and the time of day on 1 January 1970. A date without a value stays as it is.
    static QOVDate getDatePart(const QOVDate& date);
    static QOVDate getTimePart(const QOVDate& date);

    /// Without a value when the operands name no date or time; invalid or unknown when one of them is.
    /// NaN throws `DivisionByZero`.
    static QOVDate dateFromParts(const QOVRationalNumber& day, const QOVRationalNumber& month,
                                 const QOVRationalNumber& year);
    static QOVDate dateFromCentury(const QOVRationalNumber& day, const QOVRationalNumber& month,
                                   const QOVRationalNumber& century, const QOVRationalNumber& yearInCentury);
    static QOVDate timeFromParts(const QOVRationalNumber& hour, const QOVRationalNumber& minute,
                                 const QOVRationalNumber& second);
    static QOVDate combineDateTime(const QOVDate& date, const QOVDate& time);

    /// Without a value when the text is no date. A pattern without a year takes the assessment year.
    QOVDate dateFromText(std::string_view text, std::string_view pattern) const;
    /// The first or the last day that a partially known value can mean; invalid when its year is unknown, and without
    /// a value when there is no such day. Throws `std::runtime_error` when the value does not fit the pattern.
    QOVDate dateWithBoundary(const RtInternalIdentifier& identifier, bool isStart, std::string_view pattern) const;
    QOVDate getRangeStart(const RtInternalIdentifier& identifier) const;
    QOVDate getRangeEnd(const RtInternalIdentifier& identifier) const;

    /// The number of rows in which some instance is present. Throws as `MultiFieldInstanceIterator` does.
    /// This and the next three are invalid when they meet an unusable instance.
    QOVRationalNumber countPresentCombinations(const IterationState& state, const ReferencesByRow& rows) const;
    QOVRationalNumber countEqualText(const IterationState& state, FieldReferences references,
                                     std::string_view text) const;
    QOVRationalNumber countEqualNumber(const IterationState& state, FieldReferences references,
                                       const QOVRationalNumber& number) const;
    /// The largest innermost index of a present instance; 0 when there is none.
    QOVRationalNumber lastPresentIndex(const IterationState& state, FieldReferences references) const;

    /// Both are always possibly larger.
    QOVRationalNumber getOccurrenceCount(std::string_view group, std::int32_t usb) const;
    QOVRationalNumber getUsbCount() const;
    /// The outermost index of the instance; invalid unless it is present.
    QOVRationalNumber getFirstIndex(const IterationState& state, const FieldReference& reference) const;
    /// The innermost index of the instance, present or not; invalid when a key chooses it that no repetition carries.
    QOVRationalNumber getRepetitionIndex(const IterationState& state, const FieldReference& reference) const;
    /// The largest own index of a field, and the largest usb number, in the data.
    std::int32_t getMaxInnerIndex() const;
    std::int32_t getMaxUsb() const;

    /// The code points from `from` up to `to`, counted from 0; empty unless all of them lie in the text.
    QOVString getSubstring(const RtInternalIdentifier& identifier, std::int32_t from, std::int32_t to) const;
    /// 0 unless that part consists of digits.
    QOVRationalNumber getSubstringNumber(const RtInternalIdentifier& identifier, std::int32_t from,
                                         std::int32_t to) const;
    static QOVString makeString(std::string text);

    ValidationLogger& getLogger() const { return logger_; }
    RtValueStore& getValueStore() const { return store_; }

    ValidationLogger::TimePoint startRuleTimer() const { return logger_.startTimer(); }
    void logRuleDuration(std::string_view rulePath, std::int32_t instance, ValidationLogger::TimePoint start) const {
        logger_.logRuleDuration(rulePath, instance, start);
    }

protected:
    const IMetaDataValidierung& getMeta() const { return meta_; }
    IErgebnis& getErgebnis() const { return ergebnis_; }
    const ValidierungsParameter& getParameter() const { return parameter_; }

private:
    /// How much of a range a walk covers.
    enum class Walk {
        AsDeclared,
        /// Only up to the largest indices in the data.
        Limited,
        /// The same, and a large range skips the groups that hold no value.
        LimitedAndPruned,
    };

    /// Calls `test` with each instance in turn until it answers true, and tells whether it did. A reference that is
    /// not repeatable has its one instance, whatever its filter says. Defined in controller/InstanceWalk.h.
    template <typename Test>
    bool findInstance(FieldInstanceRange& range, Walk walk, Test test) const;
    template <typename Test>
    bool findInstance(const IterationState& state, const FieldReference& reference, Walk walk, Test test) const;
    /// The part of the above for a repeatable reference, apart so that the common case stays small enough to inline.
    template <typename Test>
    bool findInstanceInRange(const IterationState& state, const FieldReference& reference, Walk walk, Test test) const;
    /// Calls `visit` with each present instance of the range as it stands, and sets `anyAbsent` at an absent one.
    /// Stops and answers false at an unusable one.
    template <typename Visit>
    bool visitUsable(FieldInstanceRange& range, bool& anyAbsent, Visit visit) const;

    /// Whether a combiner needs to know of every instance that is missing, or only wants the first value.
    enum class Coverage { Complete, FirstValue };

    template <typename Value>
    Value readValue(const RtInternalIdentifier& identifier) const;
    template <typename Value, typename Result>
    Result combineInstances(const IterationState& state, FieldReferences references, Combiner<Value, Result>&& combiner,
                            Coverage coverage) const;
    template <typename Matches>
    QOVRationalNumber countMatching(const IterationState& state, FieldReferences references, Matches matches) const;

    /// Whether the values of these references are compared as numbers.
    bool isNumberMode(FieldReferences references) const;
    CollectedValues withNumbersFor(FieldReferences references, CollectedValues values) const;
    bool valueIn(const RtInternalIdentifier& identifier, const CollectedValues& values, bool numberMode) const;
    /// Whether some present value is, or is not, among `values`.
    ValidType anyValueWithMembership(const IterationState& state, FieldReferences references,
                                     const CollectedValues& values, bool member, Walk walk) const;
    ValidType hasPredefinedValidity(const IterationState& state, const FieldReference& reference,
                                    std::string_view typeName, bool valid) const;

    IterationSpace buildRowSpace(const IterationState& state, std::span<const std::size_t> positions,
                                 std::int32_t prefixLevel) const;
    RowValues collectRowValues(const IterationState& state, FieldReferences references) const;
    void findEqualRows(const IterationSpace& rows, FieldReferences references,
                       RepetitionNotUniqueErrorCache& cache) const;

    /// The part of `instanceState` that a fault may concern, apart so that the common case stays small enough to
    /// inline.
    InstanceState instanceStateAmongFaults(const RtInternalIdentifier& identifier, bool withContainers) const;
    bool isPresent(const RtInternalIdentifier& identifier) const;
    /// Absent, and with no rejected value inside.
    bool isEmpty(const RtInternalIdentifier& identifier) const;

    const IMetaDataValidierung& meta_;
    IErgebnis& ergebnis_;
    ValidationLogger& logger_;
    const ValidierungsParameter& parameter_;
    RtValueStore& store_;
    DateTime referenceTime_;
    /// Asked once, since every test for emptiness needs it.
    bool storesContainers_;
};

inline InstanceState RuntimeController::instanceState(const RtInternalIdentifier& identifier,
                                                      bool withContainers) const {
    // Nearly all occurrences have no semantic index, and most blocks have no fault; then the store's filter answers
    // most of them here, without a call.
    if (identifier.getSemanticIndexSpec().isNone() && !store_.hasFaults()) {
        return store_.hasWert(identifier) ? InstanceState::Present : InstanceState::Absent;
    }
    return instanceStateAmongFaults(identifier, withContainers);
}

}  // namespace tolvarrules_54_0
