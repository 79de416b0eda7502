/*
 * Builds a key template from text, from an existing spec or from a field reference, and turns it
 * back into a concrete spec at an iteration state. The kind decides which member counts: a
 * reference template holds a shared pointer, a literal one its spec, and a default template
 * neither.
 */
#include "runtime/store/iteration/SemanticIndexTemplate.h"

#include <utility>

#include "runtime/store/iteration/FieldReference.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

SemanticIndexTemplate::SemanticIndexTemplate(FieldReference reference)
    : kind_(Kind::Reference), reference_(std::make_shared<const FieldReference>(std::move(reference))) {}

SemanticIndexTemplate::SemanticIndexTemplate(SemanticIndexSpec literal)
    : kind_(Kind::Literal), literal_(std::move(literal)) {}

SemanticIndexTemplate SemanticIndexTemplate::fromText(std::string text) {
    return SemanticIndexTemplate(SemanticIndexSpec(std::move(text)));
}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
    if (spec.isIdentifier()) {
        return SemanticIndexTemplate(fieldReferenceFromIdentifier(*spec.getIdentifier()));
    }
    return spec.isText() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

SemanticIndexTemplate SemanticIndexTemplate::parse(std::string_view text) {
    if (text.empty() || text.starts_with('"')) {
        return fromText(RtString::stripFirstAndLast(text));
    }
    return SemanticIndexTemplate(FieldReference::parse(text));
}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& state) const {
    // At an empty state a reference falls through to the last return, where its kind is not
    // Literal, and so gives a default spec.
    if (kind_ == Kind::Reference && !state.isEmpty()) {
        return SemanticIndexSpec(reference_->resolveIdentifier(state));
    }
    return kind_ == Kind::Literal ? literal_ : SemanticIndexSpec();
}

std::weak_ordering operator<=>(const SemanticIndexTemplate& left, const SemanticIndexTemplate& right) {
    if (left.kind_ != right.kind_) {
        return left.kind_ <=> right.kind_;
    }
    // The kinds are equal here, so both pointers are set when they are dereferenced. Two templates
    // of kind None go on to compare their default literals.
    if (left.kind_ == SemanticIndexTemplate::Kind::Reference) {
        return *left.reference_ <=> *right.reference_;
    }
    return std::compare_weak_order_fallback(left.literal_, right.literal_);
}

}  // namespace tolvarrules_54_0
