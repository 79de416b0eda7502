#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/iteration/IterationState.h"

namespace tolvarrules_54_0 {

class FieldReference;

/// How a rule names the key that chooses one repetition of a group: not at all, as the value of another field, or
/// literally. At a state it becomes a `SemanticIndexSpec`. Immutable.
class SemanticIndexTemplate {
public:
    enum class Kind { None, Reference, Literal };

    SemanticIndexTemplate() = default;
    explicit SemanticIndexTemplate(FieldReference reference);
    explicit SemanticIndexTemplate(SemanticIndexSpec literal);

    static SemanticIndexTemplate fromText(std::string text);

    /// The template of the same kind as `spec`.
    static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);

    /// Reads what follows the "#" of a reference's text form: a literal if it is empty or in double quotes, else a
    /// field reference.
    static SemanticIndexTemplate parse(std::string_view text);

    Kind getKind() const { return kind_; }

    /// A reference gives no semantic index at an empty state.
    SemanticIndexSpec resolve(const IterationState& state) const;

    friend std::weak_ordering operator<=>(const SemanticIndexTemplate& left, const SemanticIndexTemplate& right);

private:
    Kind kind_ = Kind::None;
    SemanticIndexSpec literal_;
    std::shared_ptr<const FieldReference> reference_;
};

}  // namespace tolvarrules_54_0
