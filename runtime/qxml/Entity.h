#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

class ModelOrder;

/// One element of a payload that is being written: a leaf for a field, or a group that owns its children.
/// The identifiers given to it must outlive it.
class Entity {
public:
    using Children = std::vector<std::unique_ptr<Entity>>;

    /// The document: a group without a name, whose children are the root elements.
    Entity() = default;
    /// `feld` is null for a group.
    Entity(std::string fullName, const IIdentifier* feld, Indices indices);

    /// Adds the leaf of a field and the groups on the way to it. Throws `std::invalid_argument` when the field does
    /// not lie below this group.
    void addChild(const IIdentifier& feld);
    /// Sorts the children at every level: leaves before groups, then by model position, then by indices.
    void sort(const ModelOrder& order);
    /// Throws `std::invalid_argument` when, at some level, an element occurs more or less often than the highest
    /// number among its occurrences says.
    void checkForGaps() const;

    const std::string& getFullName() const { return fullName_; }
    std::string_view getElementName() const;
    const Children& getChildren() const { return children_; }
    bool isLeaf() const { return feld_ != nullptr; }
    /// Null for a group.
    const IIdentifier* getFeld() const { return feld_; }

private:
    Entity& findOrAddGroup(std::string fullName, Indices indices);

    std::string fullName_;
    const IIdentifier* feld_ = nullptr;
    /// Empty for the document only.
    Indices indices_;
    Children children_;
    /// The groups among the children, by full name and indices.
    std::map<std::pair<std::string, Indices>, Entity*> groups_;
    /// The position in the model; set when the parent sorts.
    int position_ = 0;
};

}  // namespace tolvarrules_54_0
