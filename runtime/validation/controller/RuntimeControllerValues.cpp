/*
 * Reads stored values for rules and turns them into texts, numbers, lengths and substrings that
 * carry their own doubt. Most readers go through getString, which sorts a value into invalid,
 * unknown or certain, and the derived results take their flags from there. Overloads with an
 * IterationState first resolve the reference to an identifier and then join the same path.
 * Rounding and absolute values are left to QOVRationalNumber.
 */
#include <utility>

#include "runtime/fieldtypes/CheckDigits.h"
#include "runtime/format/IFormatDefinition.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/MetaQueries.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/validation/RuntimeController.h"
#include "runtime/validation/controller/InstanceWalk.h"
#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {

RtInternalIdentifier RuntimeController::makeIdentifier(const IterationState& state, const FieldReference& reference) {
    return reference.resolveIdentifier(state);
}

QOVString RuntimeController::getString(const IterationState& state, const FieldReference& reference) const {
    return withIdentifier(state, reference, [this](const auto& identifier) { return getString(identifier); });
}

// Three outcomes: an unusable identifier gives an invalid string, a usable one with an empty text
// an unknown string, and anything else a certain one. Usability is tested first, so an empty text
// in an unusable place is invalid, not unknown.
QOVString RuntimeController::getString(const RtInternalIdentifier& identifier) const {
    if (!isUsable(identifier, false)) {
        return QOVString::invalid();
    }
    const std::string& text = store_.getWert(identifier);
    return text.empty() ? QOVString::unknown() : QOVString(text, false, false);
}

// Merges the unusable and the empty case into an empty text. Callers that must tell them apart
// need getString.
std::string RuntimeController::getValueText(const RtInternalIdentifier& identifier) const {
    return isUsable(identifier, false) ? store_.getWert(identifier) : std::string();
}

QOVRationalNumber RuntimeController::getNumber(const IterationState& state, const FieldReference& reference) const {
    return withIdentifier(state, reference, [this](const auto& identifier) { return getNumber(identifier); });
}

QOVRationalNumber RuntimeController::getNumber(const RtInternalIdentifier& identifier) const {
    const QOVString text = getString(identifier);
    // Only an absent value depends on the format, so the others are spared the lookup.
    return {text, text.isUnknown() ? meta_.getFormatDefinition(identifier.getName()) : nullptr};
}

bool RuntimeController::isNumberField(std::string_view uniqueName) const {
    return tolvarrules_54_0::isNumberField(uniqueName, meta_);
}

QOVRationalNumber RuntimeController::getLength(const IterationState& state, const FieldReference& reference) const {
    return withIdentifier(state, reference, [this](const auto& identifier) { return getLength(identifier); });
}

// A missing value is marked as possibly larger, since a text entered later can only add length. If
// a rule asks for a length below 5 and the value is missing, compareNumbers can therefore give at
// most an uncertain yes.
QOVRationalNumber RuntimeController::getLength(const RtInternalIdentifier& identifier) const {
    const QOVString text = getString(identifier);
    return QOVRationalNumber(utf8Length(text.getText()),
                             {.invalid = text.isInvalid(), .possiblyLarger = text.isUnknown()});
}

// Reads the store without the usability test, so a value for which getNumber would return an
// invalid number is still delivered here.
QOVRationalNumber RuntimeController::getNumberRaw(const RtInternalIdentifier& identifier) const {
    const std::string& text = store_.getWert(identifier);
    // The empty text is caught before makeString, which would mark it as a certain value.
    return {text.empty() ? QOVString::unknown() : makeString(text), meta_.getFormatDefinition(identifier.getName())};
}

QOVRationalNumber RuntimeController::roundDown(const QOVRationalNumber& number, std::int32_t places) {
    return number.roundFloor(places);
}

QOVRationalNumber RuntimeController::roundDown(const RtInternalIdentifier& identifier, std::int32_t places) const {
    return roundDown(getNumber(identifier), places);
}

QOVRationalNumber RuntimeController::roundUp(const QOVRationalNumber& number, std::int32_t places) {
    return number.roundCeiling(places);
}

QOVRationalNumber RuntimeController::roundUp(const RtInternalIdentifier& identifier, std::int32_t places) const {
    return roundUp(getNumber(identifier), places);
}

QOVRationalNumber RuntimeController::round(const QOVRationalNumber& number, std::int32_t places) {
    return number.round(places);
}

QOVRationalNumber RuntimeController::round(const RtInternalIdentifier& identifier, std::int32_t places) const {
    return round(getNumber(identifier), places);
}

QOVRationalNumber RuntimeController::abs(const QOVRationalNumber& number) {
    return number.abs();
}

QOVRationalNumber RuntimeController::abs(const IterationState& state, const FieldReference& reference) const {
    return getNumber(state, reference).abs();
}

// Cuts the part from `from`, counted from 0, up to but not including `to`: 2 and 5 give three
// characters starting at offset 2. Bounds that are negative, reversed or beyond the end give an
// empty part, not an error, and the flags of the whole value are kept.
QOVString RuntimeController::getSubstring(const RtInternalIdentifier& identifier, std::int32_t from,
                                          std::int32_t to) const {
    const QOVString whole = getString(identifier);
    std::string part;
    // The test must precede the casts, because a negative bound would turn into a huge unsigned
    // number. std::cmp_less_equal compares the signed bound with the unsigned length without that
    // conversion.
    if (0 <= from && from <= to && std::cmp_less_equal(to, utf8Length(whole.getText()))) {
        part = utf8Substring(whole.getText(), static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    }
    return {std::move(part), whole.isUnknown(), whole.isInvalid()};
}

// Only a part made up of digits is parsed; anything else, such as a part with a sign or separator,
// yields a default-constructed number. As digits alone cannot express a negative value, a missing
// part is flagged as possibly larger and not as possibly smaller.
QOVRationalNumber RuntimeController::getSubstringNumber(const RtInternalIdentifier& identifier, std::int32_t from,
                                                        std::int32_t to) const {
    const QOVString part = getSubstring(identifier, from, to);
    return QOVRationalNumber(isAllDigits(part.getText()) ? RationalNumber(part.getText()) : RationalNumber(),
                             {.invalid = part.isInvalid(), .possiblyLarger = part.isUnknown()});
}

// Neither flag is set, whatever the text, so even an empty one does not become unknown.
QOVString RuntimeController::makeString(std::string text) {
    return {std::move(text), false, false};
}

}  // namespace tolvarrules_54_0
