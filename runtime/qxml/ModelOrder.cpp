/*
 * Walks the container tree of a model once, at construction, and notes each path's index among its
 * siblings, so that a later query is a single lookup. Containers and fields share one map but are
 * counted separately.
 */
#include "runtime/qxml/ModelOrder.h"

namespace tolvarrules_54_0 {
namespace {

template <typename Liste>
void addPositions(const Liste& siblings, StringMap<int>& positions) {
    int position = 0;
    for (const IMetaEntity* sibling : siblings) {
        // A path met again keeps its first position but still uses up a number: a, a, b gives a 0
        // and b 2.
        positions.try_emplace(getProperty(*sibling, KEY_PfadName), position++);
    }
}

}  // namespace

ModelOrder::ModelOrder(const IMetaDatenartVZApp& model) {
    addContainers(getProperty(model, KEY_ContainerListe));
}

int ModelOrder::getPosition(std::string_view path) const {
    const auto found = positions_.find(path);
    return found == positions_.end() ? -1 : found->second;
}

void ModelOrder::addContainers(const ContainerListe& containers) {
    addPositions(containers, positions_);
    for (const IMetaContainer* container : containers) {
        addPositions(getProperty(*container, KEY_FelderListe), positions_);
        addContainers(getProperty(*container, KEY_ContainerListe));
    }
}

}  // namespace tolvarrules_54_0
