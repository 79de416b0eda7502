/*
 * Converts layers between their text, pairs of bounds and the separate bound lists of an iteration
 * space. Markers pass through these conversions as ordinary numbers in both bounds, until
 * `resolveLayersAtState` replaces the "e" layers or the space recognises its semantic level.
 */
#include "runtime/store/iteration/LayerSpec.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include <boost/lexical_cast.hpp>

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

struct MarkerToken {
    std::string_view text;
    std::int32_t marker;
};

constexpr MarkerToken kMarkerTokens[] = {
    {"e", kIndexFromState}, {"-2", kNoUsb}, {"-4", kWildcardIndex}, {"-6", kSemanticLevel}};

}  // namespace

// Markers are compared first, because the minus sign of "-2" would otherwise be taken for the
// separator of a range. "1-5" gives the bounds 1 and 5; "3" has a single part, which is both front
// and back, and gives 3 and 3.
LayerSpec parseLayerToken(std::string_view token) {
    for (const auto& [text, marker] : kMarkerTokens) {
        if (token == text) {
            return {marker, marker};
        }
    }
    const std::vector<std::string> bounds = RtString::split(token, '-');
    return {boost::lexical_cast<std::int32_t>(bounds.front()), boost::lexical_cast<std::int32_t>(bounds.back())};
}

// Works on its own copy of the layers. The state is asked only at "e" positions, so it may be
// shorter than the list if the rest is fixed. At indices (2, 7), the layers "1-5" and "e" become
// 1-5 and 7-7.
std::vector<LayerSpec> resolveLayersAtState(std::vector<LayerSpec> layers, const IterationState& state) {
    for (std::size_t position = 0; position < layers.size(); ++position) {
        if (layers[position].from == kIndexFromState) {
            const std::int32_t index = state.getIndex(position);
            layers[position] = {index, index};
        }
    }
    return layers;
}

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const Indices& from, const Indices& to) {
    if (from.size() != to.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different "
            "sizes!");
    }
    std::vector<LayerSpec> layers;
    layers.reserve(from.size());
    for (std::size_t position = 0; position < from.size(); ++position) {
        layers.push_back({from[position], to[position]});
    }
    return layers;
}

std::pair<Indices, Indices> layerSpecsToStartEnd(const std::vector<LayerSpec>& layers) {
    Indices from;
    Indices to;
    from.reserve(layers.size());
    to.reserve(layers.size());
    for (const LayerSpec& layer : layers) {
        from.push_back(layer.from);
        to.push_back(layer.to);
    }
    return {std::move(from), std::move(to)};
}

IterationSpace makeIterationSpace(const std::vector<LayerSpec>& layers, const IterationFilter* filter,
                                  const IterationState& state) {
    auto [from, to] = layerSpecsToStartEnd(layers);
    IterationSpace space(std::move(from), std::move(to), filter, state);
    // This space has no store, so the key of the state is the only source for a semantic level. If
    // that key is empty, walking such a level throws.
    space.setFixedSemanticValue(state.getSemanticValue());
    return space;
}

}  // namespace tolvarrules_54_0
