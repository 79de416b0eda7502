#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/interfaces/data/ValidationLogger.h"
#include "runtime/values/ComparisonOperator.h"
#include "runtime/values/QOVDate.h"
#include "runtime/values/QOVDateRange.h"
#include "runtime/values/QOVRationalNumber.h"
#include "runtime/values/QOVString.h"
#include "runtime/values/ValidType.h"
#include "runtime/values/date/DateRangeText.h"
#include "runtime/values/date/DateTime.h"
#include "runtime/values/date/DatumMitFormat.h"

namespace tolvarrules_54_0 {

class FieldInstanceRange;
class FieldReference;
class FormatDefinitionDatum;
class FormatDefinitionDatumBereich;
class IErgebnis;
class IMetaDataValidierung;
class IterationState;
class RtInternalIdentifier;
class RtValueStore;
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

    /// 0 for a date without a value.
    static QOVRationalNumber getYear(const QOVDate& date);
    static QOVRationalNumber getMonth(const QOVDate& date);
    static QOVRationalNumber getQuarter(const QOVDate& date);

    /// Without a value for a field that holds no date range.
    QOVDateRange getDateRange(const IterationState& state, const FieldReference& reference) const;
    QOVDateRange getDateRange(const RtInternalIdentifier& identifier) const;
    QOVDateRange stringToDateRange(const QOVString& text, const FormatDefinitionDatumBereich* format) const;
    /// The range between two date fields. Throws `std::invalid_argument` when both have a value and one is no date.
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

    ValidationLogger::TimePoint startRuleTimer() const { return logger_.startTimer(); }
    void logRuleDuration(std::string_view rulePath, std::int32_t instance, ValidationLogger::TimePoint start) const {
        logger_.logRuleDuration(rulePath, instance, start);
    }

protected:
    const IMetaDataValidierung& getMeta() const { return meta_; }
    IErgebnis& getErgebnis() const { return ergebnis_; }
    ValidationLogger& getLogger() const { return logger_; }
    const ValidierungsParameter& getParameter() const { return parameter_; }
    RtValueStore& getStore() const { return store_; }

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
    /// not repeatable has its one instance, whatever its filter says. Defined in InstanceWalk.h.
    template <typename Test>
    bool findInstance(FieldInstanceRange& range, Walk walk, Test test) const;
    template <typename Test>
    bool findInstance(const IterationState& state, const FieldReference& reference, Walk walk, Test test) const;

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

}  // namespace tolvarrules_54_0
