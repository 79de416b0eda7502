#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/store/iteration/IterationSpace.h"
#include "runtime/store/iteration/IterationState.h"

namespace tolvarrules_54_0 {

/// The indices that a field reference covers at one level: inclusive bounds, or twice the same marker.
struct LayerSpec {
    std::int32_t from = 0;
    std::int32_t to = 0;

    constexpr bool isRange() const { return from != to; }

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the implicit comparison with 0 for a null pointer.
    friend constexpr auto operator<=>(const LayerSpec&, const LayerSpec&) = default;
};

/// Reads "3", "1-5", "e" (the index of the state) or one of the markers "-2", "-4" and "-6". Throws
/// `boost::bad_lexical_cast` when a bound is no number.
LayerSpec parseLayerToken(std::string_view token);

/// Fixes every "e" layer to the state's index at its position; the usb comes first in both lists. Throws
/// `std::invalid_argument` when the state has no such index.
std::vector<LayerSpec> resolveLayersAtState(std::vector<LayerSpec> layers, const IterationState& state);

/// Pairs lower and upper bounds. Throws `std::invalid_argument` when their numbers differ.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const Indices& from, const Indices& to);

/// The lower bounds and the upper bounds.
std::pair<Indices, Indices> layerSpecsToStartEnd(const std::vector<LayerSpec>& layers);

/// The space of the layers, nested in `state`, whose key is the only one of a semantic level. `filter` may be null.
IterationSpace makeIterationSpace(const std::vector<LayerSpec>& layers, const IterationFilter* filter,
                                  const IterationState& state);

}  // namespace tolvarrules_54_0
