#pragma once

#include <string_view>

#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/values/StringMap.h"

namespace tolvarrules_54_0 {

/// Where a meta model lists each field among its container's fields, and each container among its siblings.
/// Immutable, and independent of the model once built.
class ModelOrder {
public:
    explicit ModelOrder(const IMetaDatenartVZApp& model);

    /// Counts from 0; -1 for a path that the model does not list.
    int getPosition(std::string_view path) const;

private:
    void addContainers(const ContainerListe& containers);

    StringMap<int> positions_;
};

}  // namespace tolvarrules_54_0
