#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/store/iteration/FieldReference.h"

namespace tolvarrules_54_0 {

/// The reference of a text such as "Alter@-2@1@1-5@1". It names a field unless it begins with '/'.
inline FieldReference reference(std::string_view text, const IterationFilter* filter = nullptr) {
    const FieldReference parsed = FieldReference::parse(text);
    return FieldReferenceBuilder()
        .assign(parsed)
        .setSemanticTemplate(parsed.getSemanticTemplate())
        .setIsField(!text.starts_with('/'))
        .setFilter(filter)
        .build();
}

inline std::vector<FieldReference> references(const std::vector<std::string>& texts,
                                              const IterationFilter* filter = nullptr) {
    std::vector<FieldReference> result;
    result.reserve(texts.size());
    for (const std::string& text : texts) {
        result.push_back(reference(text, filter));
    }
    return result;
}

/// The one occurrence of a field directly below "/Akte".
inline FieldReference akte(const std::string& uniqueName) {
    return reference(uniqueName + "@-2@1@1");
}

/// The references to a field in all five children.
inline std::vector<FieldReference> children(const std::string& uniqueName, const IterationFilter* filter = nullptr) {
    return {reference(uniqueName + "@-2@1@1-5@1", filter)};
}

class FirstTwoRows : public IterationFilter {
public:
    bool accept(const IterationState& state) const override { return state.getIndex(2) <= 2; }
};

}  // namespace tolvarrules_54_0
