#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace tolvarrules_54_0 {

class RtInternalIdentifier;

/// Names a repetition of a group by a key instead of its number: by the value of another field occurrence, or by a
/// literal text. An immutable value.
class SemanticIndexSpec {
public:
    /// No semantic index.
    SemanticIndexSpec() = default;
    /// The key is the value of `keySource`.
    explicit SemanticIndexSpec(RtInternalIdentifier keySource);
    explicit SemanticIndexSpec(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

    bool isNone() const { return kind_ == Kind::None; }
    bool isIdentifier() const { return kind_ == Kind::Identifier; }
    bool isText() const { return kind_ == Kind::Text; }

    /// Null unless `isIdentifier`.
    const RtInternalIdentifier* getIdentifier() const { return reference_.get(); }
    /// Empty unless `isText`.
    const std::string& getText() const { return text_; }

    bool operator==(const SemanticIndexSpec& other) const;
    /// None, then references in the order of their identifiers, then texts.
    bool operator<(const SemanticIndexSpec& other) const;

private:
    enum class Kind : std::int32_t { None = 0, Identifier = 1, Text = 2 };

    Kind kind_ = Kind::None;
    /// Never changed, so copies can share it.
    std::shared_ptr<const RtInternalIdentifier> reference_;
    std::string text_;
};

std::uint64_t hashSemanticIndexSpec(const SemanticIndexSpec& spec);

}  // namespace tolvarrules_54_0
