#include "runtime/store/iteration/FieldReference.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

/// Cuts `text` off at the first `separator` and returns what stood behind it.
std::optional<std::string_view> cutAt(std::string_view& text, std::string_view separator) {
    const std::size_t position = text.find(separator);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tail = text.substr(position + separator.size());
    text = text.substr(0, position);
    return tail;
}

std::int32_t indexAtState(LayerSpec layer, std::size_t level, const IterationState& state) {
    if (layer.from == kSemanticLevel) {
        return kWildcardIndex;
    }
    return layer.from == kIndexFromState ? state.getIndex(level) : layer.from;
}

bool takesIndexFromState(LayerSpec layer) {
    return layer.from == kIndexFromState;
}

bool isChosenByKey(LayerSpec layer) {
    return layer.from == kWildcardIndex || layer.from == kSemanticLevel;
}

}  // namespace

FieldReference FieldReference::parse(std::string_view text) {
    FieldReferenceBuilder builder;
    if (const auto semanticPart = cutAt(text, "#")) {
        builder.setSemanticTemplate(SemanticIndexTemplate::parse(*semanticPart));
    }
    if (const auto column = cutAt(text, "->")) {
        builder.setColumn(std::string(*column));
    }
    const std::vector<std::string> tokens = RtString::split(RtString::trimChars(text, " "), '@');
    if (tokens.size() < 2) {
        throw std::invalid_argument("The field reference '" + std::string(text) + "' has no usb.");
    }
    const LayerSpec usb = parseLayerToken(tokens[1]);
    builder.setName(tokens[0]).setUsbRange(usb.from, usb.to);
    for (std::size_t position = 2; position < tokens.size(); ++position) {
        const LayerSpec layer = parseLayerToken(tokens[position]);
        builder.addRangeLayer(layer.from, layer.to);
    }
    return builder.build();
}

std::vector<LayerSpec> FieldReference::getAllLayers() const {
    std::vector<LayerSpec> layers(layers_.size() + 1, usbLayer_);
    std::ranges::copy(layers_, layers.begin() + 1);
    return layers;
}

bool FieldReference::hasRangeLayer() const {
    return std::ranges::any_of(layers_, &LayerSpec::isRange);
}

RtInternalIdentifier FieldReference::resolveIdentifier(const IterationState& state) const {
    if (fixedIdentifier_) {
        return *fixedIdentifier_;
    }
    const IterationState& at = useEnclosingState_ ? state.requireEnclosing() : state;
    Indices indices;
    indices.reserve(layers_.size());
    for (const LayerSpec& layer : layers_) {
        if (layer.isRange()) {
            throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
        }
        indices.push_back(indexAtState(layer, indices.size() + 1, at));
    }
    const std::int32_t usb = indexAtState(usbLayer_, 0, at);
    SemanticIndexSpec spec = semanticTemplate_.resolve(at);
    if (spec.isNone() && std::ranges::find(indices, kWildcardIndex) != indices.end()) {
        spec = SemanticIndexSpec(at.getSemanticValue());
    }
    return {name_, std::move(indices), usb, column_, std::move(spec)};
}

IterationSpace FieldReference::iterationSpace(const IterationState& state) const {
    const IterationState& at = useEnclosingState_ && !state.isEmpty() ? state.requireEnclosing() : state;
    return makeIterationSpace(resolveLayersAtState(getAllLayers(), at), filter_, at);
}

bool FieldReference::dependsOnState() const {
    const bool takesKeyFromField = semanticTemplate_.getKind() == SemanticIndexTemplate::Kind::Reference;
    const bool takesKeyFromState =
        semanticTemplate_.resolve({}).isNone() && std::ranges::any_of(layers_, isChosenByKey);
    return useEnclosingState_ || takesKeyFromField || takesKeyFromState || takesIndexFromState(usbLayer_) ||
           std::ranges::any_of(layers_, takesIndexFromState);
}

std::weak_ordering operator<=>(const FieldReference& left, const FieldReference& right) {
    const auto key = [](const FieldReference& reference) {
        return std::tie(reference.name_, reference.usbLayer_, reference.layers_, reference.semanticTemplate_,
                        reference.column_, reference.mode_, reference.useEnclosingState_);
    };
    return key(left) <=> key(right);
}

FieldReferenceBuilder& FieldReferenceBuilder::setName(std::string name) {
    draft_.name_ = std::move(name);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setIsField(bool isField) {
    draft_.mode_ = isField ? FieldReference::Mode::Field : FieldReference::Mode::Container;
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setUsbRange(std::int32_t from, std::int32_t to) {
    draft_.usbLayer_ = {from, to};
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::addRangeLayer(std::int32_t from, std::int32_t to) {
    draft_.layers_.push_back({from, to});
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setColumn(std::string column) {
    draft_.column_ = std::move(column);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setFilter(const IterationFilter* filter) {
    draft_.filter_ = filter;
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setUseEnclosingState(bool useEnclosingState) {
    draft_.useEnclosingState_ = useEnclosingState;
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::setSemanticText(std::string text) {
    return setSemanticTemplate(SemanticIndexTemplate::fromText(std::move(text)));
}

FieldReferenceBuilder& FieldReferenceBuilder::setSemanticReference(FieldReference reference) {
    return setSemanticTemplate(SemanticIndexTemplate(std::move(reference)));
}

FieldReferenceBuilder& FieldReferenceBuilder::setSemanticTemplate(SemanticIndexTemplate semanticTemplate) {
    draft_.semanticTemplate_ = std::move(semanticTemplate);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::assign(const FieldReference& reference) {
    draft_.name_ = reference.name_;
    draft_.usbLayer_ = reference.usbLayer_;
    draft_.layers_ = reference.layers_;
    draft_.column_ = reference.column_;
    draft_.useEnclosingState_ = reference.useEnclosingState_;
    return setIsField(reference.isField());
}

FieldReferenceBuilder& FieldReferenceBuilder::fixOpenLayers(std::int32_t index) {
    std::ranges::replace_if(draft_.layers_, takesIndexFromState, LayerSpec{index, index});
    return *this;
}

FieldReference FieldReferenceBuilder::build() const {
    FieldReference reference = draft_;
    if (!reference.isField()) {
        reference.mode_ = FieldReference::Mode::Container;
    }
    reference.repeatable_ = reference.usbLayer_.isRange() || reference.hasRangeLayer();
    if (!reference.repeatable_ && !reference.dependsOnState()) {
        reference.fixedIdentifier_ = reference.resolveIdentifier(IterationState());
    }
    return reference;
}

FieldReference fieldReferenceFromIdentifier(const RtInternalIdentifier& identifier) {
    FieldReferenceBuilder builder;
    builder.setName(identifier.getName())
        .setColumn(identifier.getColumn())
        .setIsField(!isContainerName(identifier))
        .setUsb(identifier.getUsb());
    for (const std::int32_t index : identifier.getIndices()) {
        builder.addLayer(index);
    }
    return builder.build();
}

RtInternalIdentifier identifierFromStateWithSpec(std::string name, const IterationState& state, std::string column,
                                                 SemanticIndexSpec spec) {
    Indices indices = sliceIndices(state.getIndices(), 1, state.getIndices().size());
    if (const auto semanticLevel = std::ranges::find(indices, kSemanticLevel); semanticLevel != indices.end()) {
        *semanticLevel = kWildcardIndex;
        if (spec.isNone()) {
            spec = SemanticIndexSpec(state.getSemanticValue());
        }
    }
    return {std::move(name), std::move(indices), state.getIndex(0), std::move(column), std::move(spec)};
}

RtInternalIdentifier identifierFromState(std::string name, const IterationState& state) {
    return identifierFromStateWithSpec(std::move(name), state, {}, {});
}

}  // namespace tolvarrules_54_0
