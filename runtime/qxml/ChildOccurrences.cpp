/*
 * Keeps one count per name, tagged with the element that owns it. A new owner saves the old count,
 * and close puts it back. Each read must begin with restart, because count and close rely on an
 * open level.
 */
#include "runtime/qxml/ChildOccurrences.h"

namespace tolvarrules_54_0 {

void ChildOccurrences::restart() {
    open_.clear();
    replaced_.clear();
    open();
}

std::int32_t ChildOccurrences::count(std::uint32_t name) {
    if (name >= counts_.size()) {
        counts_.resize(name + 1);
    }
    Count& count = counts_[name];
    const std::uint64_t parent = open_.back().element;
    if (count.parent != parent) {
        replaced_.push_back({.name = name, .count = count});
        count = {.parent = parent, .value = 0};
    }
    return ++count.value;
}

void ChildOccurrences::open() {
    open_.push_back({.element = ++lastElement_, .firstReplaced = replaced_.size()});
}

void ChildOccurrences::close() {
    const std::size_t firstReplaced = open_.back().firstReplaced;
    open_.pop_back();
    // An element saves a name at most once, as afterwards it owns that count itself.
    while (replaced_.size() > firstReplaced) {
        counts_[replaced_.back().name] = replaced_.back().count;
        replaced_.pop_back();
    }
}

}  // namespace tolvarrules_54_0
