#include "runtime/store/SemanticIndexSpec.h"

#include "runtime/store/KeyHash.h"
#include "runtime/store/RtInternalIdentifier.h"

namespace tolvarrules_54_0 {

SemanticIndexSpec::SemanticIndexSpec(RtInternalIdentifier keySource)
    : kind_(Kind::Identifier), reference_(std::make_shared<const RtInternalIdentifier>(std::move(keySource))) {}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
    if (kind_ != other.kind_) {
        return false;
    }
    return reference_ && other.reference_ ? *reference_ == *other.reference_ : text_ == other.text_;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    return reference_ && other.reference_ ? *reference_ < *other.reference_ : text_ < other.text_;
}

std::uint64_t hashSemanticIndexSpec(const SemanticIndexSpec& spec) {
    if (spec.isText()) {
        return key_hash::ofText(spec.getText()) + key_hash::kGoldenRatio;
    }
    if (const RtInternalIdentifier* keySource = spec.getIdentifier()) {
        return key_hash::ofNumber(hashRtInternalIdentifier(*keySource)) + key_hash::kGoldenRatio;
    }
    return 0;
}

}  // namespace tolvarrules_54_0
