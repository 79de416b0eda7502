#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/store/RtInternalIdentifier.h"
#include "runtime/store/iteration/IterationSpace.h"
#include "runtime/store/iteration/IterationState.h"
#include "runtime/store/iteration/LayerSpec.h"
#include "runtime/store/iteration/SemanticIndexTemplate.h"

namespace tolvarrules_54_0 {

/// A rule's name for one or many occurrences of a field or container. At a state it becomes one identifier or, when
/// it is repeatable, a space of occurrences. Made by `FieldReferenceBuilder` or `parse`, and immutable from then on,
/// so threads may share it.
class FieldReference {
public:
    /// The empty reference, which names nothing.
    FieldReference() = default;

    /// Reads `name@usb{@layer}[->column][#semantic part]`, such as "Kz35@-2@1@1@1@1"; see `parseLayerToken` and
    /// `SemanticIndexTemplate::parse`. The text cannot say that it names a field, so `isField` is false. Throws
    /// `std::invalid_argument` when the usb is missing and `boost::bad_lexical_cast` for a malformed layer.
    static FieldReference parse(std::string_view text);

    /// The unique name of a field or the path of a container.
    const std::string& getName() const { return name_; }
    const std::string& getColumn() const { return column_; }
    LayerSpec getUsbLayer() const { return usbLayer_; }

    /// The layers below the usb, outermost first.
    const std::vector<LayerSpec>& getLayers() const { return layers_; }

    /// Throws `std::out_of_range` beyond the last layer.
    LayerSpec getLayer(std::size_t position) const { return layers_.at(position); }

    /// The usb layer, followed by the others.
    std::vector<LayerSpec> getAllLayers() const;

    const SemanticIndexTemplate& getSemanticTemplate() const { return semanticTemplate_; }

    /// Null when there is none.
    const IterationFilter* getFilter() const { return filter_; }

    /// Whether a layer or the usb layer is a range.
    bool isRepeatable() const { return repeatable_; }

    /// Whether a layer below the usb is a range.
    bool hasRangeLayer() const;

    bool isEmpty() const { return mode_ == Mode::Empty; }
    bool isField() const { return mode_ == Mode::Field; }

    /// Whether the reference is resolved at the enclosing state of the state that it is given.
    bool usesEnclosingState() const { return useEnclosingState_; }

    /// What `resolveIdentifier` gives at every state, without a copy. Null for a reference that is repeatable or
    /// depends on the state.
    const RtInternalIdentifier* getFixedIdentifier() const { return fixedIdentifier_ ? &*fixedIdentifier_ : nullptr; }

    /// The one occurrence meant at `state`; a usb range gives its first usb. Throws `std::invalid_argument` when
    /// another layer is a range, or when the state lacks an index or an enclosing state that the reference needs.
    RtInternalIdentifier resolveIdentifier(const IterationState& state) const;

    /// All occurrences meant at `state`. Throws `std::invalid_argument` when the state lacks something needed.
    IterationSpace iterationSpace(const IterationState& state) const;

    /// Orders by everything but the filter.
    friend std::weak_ordering operator<=>(const FieldReference& left, const FieldReference& right);

private:
    friend class FieldReferenceBuilder;

    enum class Mode { Empty, Field, Container };

    bool dependsOnState() const;

    std::string name_;
    LayerSpec usbLayer_;
    std::vector<LayerSpec> layers_;
    SemanticIndexTemplate semanticTemplate_;
    std::string column_;
    bool repeatable_ = false;
    const IterationFilter* filter_ = nullptr;
    Mode mode_ = Mode::Empty;
    bool useEnclosingState_ = false;
    std::optional<RtInternalIdentifier> fixedIdentifier_;
};

/// Collects the parts of a reference, and stays usable after `build`:
///
///     FieldReferenceBuilder().setName("Wert").setIsField(true).setUsb(kNoUsb).addLayer(1).addLayer(1).build()
class FieldReferenceBuilder {
public:
    FieldReferenceBuilder& setName(std::string name);

    /// Without this call the reference names a container.
    FieldReferenceBuilder& setIsField(bool isField);

    FieldReferenceBuilder& setUsb(std::int32_t usb) { return setUsbRange(usb, usb); }
    FieldReferenceBuilder& setUsbRange(std::int32_t from, std::int32_t to);
    FieldReferenceBuilder& addLayer(std::int32_t index) { return addRangeLayer(index, index); }
    FieldReferenceBuilder& addRangeLayer(std::int32_t from, std::int32_t to);
    FieldReferenceBuilder& setColumn(std::string column);

    /// The filter must outlive the references built with it; null means none.
    FieldReferenceBuilder& setFilter(const IterationFilter* filter);

    FieldReferenceBuilder& setUseEnclosingState(bool useEnclosingState);
    FieldReferenceBuilder& setSemanticText(std::string text);
    FieldReferenceBuilder& setSemanticReference(FieldReference reference);
    FieldReferenceBuilder& setSemanticTemplate(SemanticIndexTemplate semanticTemplate);

    /// Takes over everything of `reference` except its semantic template and its filter.
    FieldReferenceBuilder& assign(const FieldReference& reference);

    /// Fixes every "e" layer below the usb to `index`.
    FieldReferenceBuilder& fixOpenLayers(std::int32_t index);

    FieldReference build() const;

private:
    FieldReference draft_;
};

/// The reference to exactly this occurrence, without its semantic index.
FieldReference fieldReferenceFromIdentifier(const RtInternalIdentifier& identifier);

/// The occurrence of a field at `state`. A semantic level becomes a wildcard, chosen by the state's key unless `spec`
/// gives another. Throws `std::invalid_argument` for a state without indices.
RtInternalIdentifier identifierFromStateWithSpec(std::string name, const IterationState& state, std::string column,
                                                 SemanticIndexSpec spec);

/// The same without a column or a given semantic index.
RtInternalIdentifier identifierFromState(std::string name, const IterationState& state);

}  // namespace tolvarrules_54_0
