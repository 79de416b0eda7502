/*
 * Builds the element tree of a payload from flat field names. Fields are added to the document,
 * and each creates the groups it still lacks on its way down. Then sort brings every level into
 * model order, while checkForGaps compares the occurrences with their indices and does not depend
 * on that order.
 */
#include "runtime/qxml/Entity.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <tuple>

#include "runtime/qxml/ModelOrder.h"
#include "runtime/values/ElementPath.h"

namespace tolvarrules_54_0 {

Entity::Entity(std::string fullName, const IIdentifier* feld, Indices indices)
    : fullName_(std::move(fullName)), feld_(feld), indices_(std::move(indices)) {}

void Entity::addChild(const IIdentifier& feld) {
    const std::string& name = feld.getName();
    if (!name.starts_with(fullName_)) {
        throw std::invalid_argument("Wrong call to addChild. Fullname: '" + fullName_ + "', Child: '" + name + "'.");
    }
    if (feld.getIndices().empty()) {
        throw std::invalid_argument("The field identifier '" + name + "' has no indices.");
    }
    // The search skips the slash after this group's own name. For /a/b/c the document finds the
    // group /a, which finds /a/b, where no further slash is left and the leaf is added.
    const auto groupEnd = name.find('/', fullName_.size() + 1);
    if (groupEnd == std::string::npos) {
        children_.push_back(std::make_unique<Entity>(name, &feld, feld.getIndices()));
        return;
    }
    // An index that the identifier lacks counts as 0.
    Indices groupIndices = feld.getIndices();
    // A group has as many indices as its depth: from 1, 2, 5 the first level takes 1 and the
    // second 1, 2.
    groupIndices.resize(indices_.size() + 1);
    findOrAddGroup(name.substr(0, groupEnd), std::move(groupIndices)).addChild(feld);
}

void Entity::sort(const ModelOrder& order) {
    for (const auto& child : children_) {
        child->position_ = order.getPosition(child->fullName_);
        child->sort(order);
    }
    std::ranges::stable_sort(children_, std::less<>(), [](const std::unique_ptr<Entity>& child) {
        // False sorts before true, which puts leaves first; full ties keep the order of adding.
        return std::tuple<bool, int, const Indices&>(!child->isLeaf(), child->position_, child->indices_);
    });
}

void Entity::checkForGaps() const {
    struct Occurrences {
        std::int32_t count = 0;
        // Starting at 1 lets a single occurrence with index 0 pass.
        std::int32_t highestIndex = 1;
    };
    std::map<std::string_view, Occurrences> occurrencesByName;
    for (const auto& child : children_) {
        Occurrences& occurrences = occurrencesByName[child->fullName_];
        ++occurrences.count;
        // There is a last index, since addChild refuses a field without any and gives each group
        // at least one.
        occurrences.highestIndex = std::max(occurrences.highestIndex, child->indices_.back());
        child->checkForGaps();
    }
    for (const auto& [name, occurrences] : occurrencesByName) {
        // Occurrences 1, 2 and 4 give a count of 3 against a highest index of 4 and throw.
        if (occurrences.count != occurrences.highestIndex) {
            throw std::invalid_argument("The given data contains gaps (see " + std::string(name) + ").");
        }
    }
}

std::string_view Entity::getElementName() const {
    return getLastPathElement(fullName_);
}

Entity& Entity::findOrAddGroup(std::string fullName, Indices indices) {
    // The key copies both arguments, so they can still be moved into the new entity. The stored
    // pointer stays valid when children_ grows or is sorted, since only the owning pointers move.
    Entity*& group = groups_[{fullName, indices}];
    if (group == nullptr) {
        children_.push_back(std::make_unique<Entity>(std::move(fullName), nullptr, std::move(indices)));
        group = children_.back().get();
    }
    return *group;
}

}  // namespace tolvarrules_54_0
