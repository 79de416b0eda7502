/*
 * Reads the value of a single field instance as text, number or length. The overloads that take a
 * state and a reference first settle on one identifier and pass it to the overload that does the
 * reading. There getString is the base: it checks usability, reads the store and sets the state
 * that getNumber and getLength carry on.
 */
#include "runtime/format/IFormatDefinition.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/MetaQueries.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/validation/InstanceWalk.h"
#include "runtime/validation/RuntimeController.h"
#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {

RtInternalIdentifier RuntimeController::makeIdentifier(const IterationState& state, const FieldReference& reference) {
    return reference.resolveIdentifier(state);
}

QOVString RuntimeController::getString(const IterationState& state, const FieldReference& reference) const {
    return withIdentifier(state, reference, [this](const auto& identifier) { return getString(identifier); });
}

// An unusable instance gives an invalid text, an empty stored value an unknown one, and anything
// else a certain one. Usability is tested before the store is read.
QOVString RuntimeController::getString(const RtInternalIdentifier& identifier) const {
    if (!isUsable(identifier, false)) {
        return QOVString::invalid();
    }
    const std::string& text = store_.getWert(identifier);
    return text.empty() ? QOVString::unknown() : QOVString(text, false, false);
}

// Unusable and absent instances both give an empty text, so a caller that must tell them apart
// needs getString.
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
    // The namespace is spelled out because the bare name would find this member function and hide
    // the free one.
    return tolvarrules_54_0::isNumberField(uniqueName, meta_);
}

QOVRationalNumber RuntimeController::getLength(const IterationState& state, const FieldReference& reference) const {
    return withIdentifier(state, reference, [this](const auto& identifier) { return getLength(identifier); });
}

QOVRationalNumber RuntimeController::getLength(const RtInternalIdentifier& identifier) const {
    const QOVString text = getString(identifier);
    // An absent text may turn out longer once it is filled in, but not shorter, so only one
    // direction is marked.
    return QOVRationalNumber(utf8Length(text.getText()),
                             {.invalid = text.isInvalid(), .possiblyLarger = text.isUnknown()});
}

}  // namespace tolvarrules_54_0
