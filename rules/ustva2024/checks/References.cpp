/*
 * Turns the short names that rules use into what the runtime works with: unique field names, field
 * references, iteration states and the placeholders in messages. The lookups go to the model's
 * metadata, and the number of path elements found there decides how many indices a reference or
 * state gets. Since nothing repeats, each of these indices is 1.
 */
#include "rules/ustva2024/checks/References.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "rules/ustva2024/model/Meta_vesk_ustva_2024.h"

namespace vesk_ustva_2024 {
namespace {

using tolvarrules_54_0::kNoUsb;

constexpr std::int32_t kFirst = 1;

const tolvarrules_54_0::IMetaDataValidierung& meta() {
    return Meta_vesk_ustva_2024::getInstance().getMetaDataValidierung();
}

bool isGroup(std::string_view name) {
    return name.starts_with('/');
}

/// The number of elements in the path of a field or group.
std::size_t levelCount(std::string_view name) {
    return (isGroup(name) ? meta().getContainerMaxIndices(name) : meta().getMaxIndices(name)).size();
}

}  // namespace

// The suffix comes from the model, so callers need not know it: "Jahr" in the
// Dauerfristverlaengerung group gives "Jahr_0".
std::string_view fieldIn(std::string_view group, std::string_view element) {
    return meta().getUniqueName(std::string(group).append("/").append(element));
}

FieldReference referenceTo(std::string_view name) {
    tolvarrules_54_0::FieldReferenceBuilder builder;
    builder.setName(std::string(name)).setIsField(!isGroup(name)).setUsb(kNoUsb);
    for (std::size_t level = levelCount(name); level > 0; --level) {
        builder.addLayer(kFirst);
    }
    return builder.build();
}

std::vector<FieldReference> referencesTo(const Names& names) {
    std::vector<FieldReference> references;
    references.reserve(names.size());
    for (const std::string_view name : names) {
        references.push_back(referenceTo(name));
    }
    return references;
}

IterationState stateOf(std::string_view field) {
    tolvarrules_54_0::Indices indices = {kNoUsb};
    // The resize keeps kNoUsb in front and appends a 1 for each path element: Kz83 lies four
    // elements deep, which makes five indices.
    indices.resize(1 + levelCount(field), kFirst);
    return IterationState(std::move(indices));
}

std::string placeholder(std::string_view field) {
    const IterationState state = stateOf(field);
    std::string text = "$" + std::string(field);
    for (const std::int32_t index : state.getIndices()) {
        text += "@" + std::to_string(index);
    }
    return text + "$";
}

}  // namespace vesk_ustva_2024
