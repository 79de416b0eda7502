#include "runtime/store/iteration/FieldInstanceRange.h"

#include <utility>

#include "runtime/store/RtValueStore.h"
#include "runtime/store/iteration/LayerSpec.h"

namespace tolvarrules_54_0 {
namespace {

IterationSpace spaceOfIdentifier(const RtInternalIdentifier& identifier, const IterationState& state) {
    const Indices indices = identifier.getFullIndices();
    return makeIterationSpace(resolveLayersAtState(startEndIndicesToLayerSpecs(indices, indices), state), nullptr,
                              state);
}

}  // namespace

FieldInstanceRange::FieldInstanceRange(const FieldReference& reference, const IterationState& state)
    : name_(reference.getName()),
      space_(reference.iterationSpace(state)),
      isField_(reference.isField()),
      semanticTemplate_(reference.getSemanticTemplate()),
      column_(reference.getColumn()),
      state_(state),
      useEnclosingState_(reference.usesEnclosingState()) {}

FieldInstanceRange::FieldInstanceRange(const RtInternalIdentifier& identifier, const IterationState& state)
    : name_(identifier.getName()),
      space_(spaceOfIdentifier(identifier, state)),
      isField_(!isContainerName(identifier)),
      semanticTemplate_(SemanticIndexTemplate::fromSpec(identifier.getSemanticIndexSpec())),
      column_(identifier.getColumn()),
      state_(state) {}

bool FieldInstanceRange::isOpenLevel(std::size_t level) const {
    return level < getLevelCount() && space_.getFrom()[level] < space_.getTo()[level];
}

bool FieldInstanceRange::limitUsbLevel(const RtValueStore& store) {
    return limitLevel(0, store.getMaxIndex(0));
}

bool FieldInstanceRange::limitLastLevel(const RtValueStore& store) {
    return limitLevel(getLevelCount() - 1, store.getMaxInnerIndex());
}

bool FieldInstanceRange::limitLevels(const RtValueStore& store, std::size_t firstLevel) {
    bool limited = isField_ && limitLastLevel(store);
    const std::size_t end = isField_ ? getLevelCount() - 1 : getLevelCount();
    for (std::size_t level = firstLevel; level < end; ++level) {
        if (limitLevel(level, store.getMaxIndex(level))) {
            limited = true;
        }
    }
    return limited;
}

void FieldInstanceRange::pinLevel(std::size_t level, std::int32_t value) {
    space_.setFrom(level, value);
    space_.setTo(level, value);
}

bool FieldInstanceRange::attachIndexPrefixRegistry(const RtValueStore& store) {
    return space_.attachIndexPrefixRegistry(store.getIndexPrefixRegistry());
}

RtInternalIdentifier FieldInstanceRange::firstIdentifier() const {
    SemanticIndexSpec spec = semanticTemplate_.resolve(useEnclosingState_ ? state_.requireEnclosing() : state_);
    return identifierFromStateWithSpec(name_, space_.iterator().next(), column_, std::move(spec));
}

FieldInstanceIterator FieldInstanceRange::iterator() const& {
    return FieldInstanceIterator(*this);
}

RtInternalIdentifier FieldInstanceIterator::nextIdentifier() {
    const IterationState position = positions_.next();
    return identifierFromStateWithSpec(range_->name_, position, range_->column_,
                                       range_->semanticTemplate_.resolve(range_->state_));
}

void FieldInstanceIterator::rebind(const FieldInstanceRange& range) {
    range_ = &range;
    positions_.rebind(range.space_);
}

}  // namespace tolvarrules_54_0
