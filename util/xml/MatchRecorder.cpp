#include "util/xml/MatchRecorder.h"

#include <algorithm>
#include <utility>

namespace vesk::util::xml {
namespace {

/// The children's entries for the occurrence that is not yet among the matches of `entry`.
XmlResultSet::Entries& openOccurrence(XmlResultEntry& entry, std::size_t childCount) {
    if (entry.nested.size() == entry.matches.size()) {
        entry.nested.emplace_back(childCount);
    }
    return entry.nested.back();
}

}  // namespace

MatchRecorder::MatchRecorder(const XPathQuery& root) : allLimited_(root.allLimited()) {
    nodes_.push_back({.steps = {},
                      .matcher = {},
                      .matchedSteps = 0,
                      .path = {},
                      .limit = 0,
                      .parent = kRoot,
                      .indexInParent = 0,
                      .children = {}});
    addChildren(kRoot, root, {});
    agreeingAt_.emplace_back();
    for (std::size_t node = 0; node < nodes_.size(); ++node) {
        const std::vector<PathStep>& steps = nodes_[node].steps;
        if (std::ranges::any_of(steps, [](const PathStep& step) { return step.kind == StepKind::Descendant; })) {
            nodes_[node].matcher.emplace(steps);
            nodesWithMatcher_.push_back(node);
        } else {
            agreeingAt_.front().push_back(node);
        }
    }
}

void MatchRecorder::addChildren(std::size_t parent, const XPathQuery& query, const std::vector<PathStep>& steps) {
    for (const XPathQuery& child : query.getChildren()) {
        std::vector<PathStep> childSteps = parsePath(child.getPath());
        childSteps.insert(childSteps.begin(), steps.begin(), steps.end());

        const std::size_t node = nodes_.size();
        nodes_.push_back({.steps = childSteps,
                          .matcher = {},
                          .matchedSteps = 0,
                          .path = std::make_shared<const std::string>(child.getPath()),
                          .limit = static_cast<std::uint64_t>(child.getLimit()),
                          .parent = parent,
                          .indexInParent = nodes_[parent].children.size(),
                          .children = {}});
        nodes_[parent].children.push_back(node);
        addChildren(node, child, childSteps);
    }
}

void MatchRecorder::push(const PathStep& step) {
    for (const std::size_t node : nodesWithMatcher_) {
        nodes_[node].matcher->push(step);
    }
    if (agreeingAt_.size() == depth_ + 1) {
        agreeingAt_.emplace_back();
    }
    const std::vector<std::size_t>& agreeing = agreeingAt_[depth_];
    std::vector<std::size_t>& next = agreeingAt_[depth_ + 1];
    next.clear();
    for (const std::size_t node : agreeing) {
        QueryMatchNode& query = nodes_[node];
        if (query.steps.size() > depth_ && stepsAgree(query.steps[depth_], step)) {
            query.matchedSteps = depth_ + 1;
            next.push_back(node);
        }
    }
    ++depth_;
}

void MatchRecorder::pop() {
    for (const std::size_t node : nodesWithMatcher_) {
        nodes_[node].matcher->pop();
    }
    for (const std::size_t node : agreeingAt_[depth_]) {
        nodes_[node].matchedSteps = depth_ - 1;
    }
    --depth_;
}

bool MatchRecorder::canContinueWith(StepKind kind) const {
    const auto continues = [this, kind](std::size_t node) {
        const std::vector<PathStep>& steps = nodes_[node].steps;
        return steps.size() > depth_ && steps[depth_].kind == kind;
    };
    return std::ranges::any_of(agreeingAt_[depth_], continues) ||
           std::ranges::any_of(nodesWithMatcher_,
                               [this, kind](std::size_t node) { return nodes_[node].matcher->canContinueWith(kind); });
}

PathMatch MatchRecorder::matchOf(const QueryMatchNode& node) const {
    if (node.matcher) {
        return node.matcher->match();
    }
    if (node.matchedSteps < node.steps.size()) {
        return PathMatch::None;
    }
    return node.matchedSteps == depth_ ? PathMatch::Full : PathMatch::Below;
}

bool MatchRecorder::record(const XmlMatch& match) {
    return recordBelow(kRoot, match);
}

bool MatchRecorder::recordBelow(std::size_t parent, const XmlMatch& match) {
    bool recorded = false;
    for (const std::size_t child : nodes_[parent].children) {
        const PathMatch result = matchOf(nodes_[child]);
        if (result == PathMatch::Full) {
            recorded |= recordAt(child, match);
        } else if (result == PathMatch::Below) {
            recorded |= recordBelow(child, match);
        }
    }
    return recorded;
}

bool MatchRecorder::recordAt(std::size_t node, const XmlMatch& match) {
    XmlResultEntry* entry = ensureEntry(node);
    if (entry == nullptr) {
        return false;
    }
    // An occurrence in which no child matched still takes its place among the nested lists.
    if (!nodes_[node].children.empty()) {
        openOccurrence(*entry, nodes_[node].children.size());
    }
    entry->matches.push_back(match);
    return true;
}

XmlResultEntry* MatchRecorder::ensureEntry(std::size_t node) {
    if (node == kRoot) {
        return &rootEntry_;
    }
    const QueryMatchNode& query = nodes_[node];
    XmlResultEntry* parentEntry = ensureEntry(query.parent);
    if (parentEntry == nullptr) {
        return nullptr;
    }
    XmlResultEntry& entry = openOccurrence(*parentEntry, nodes_[query.parent].children.size())[query.indexInParent];
    if (!entry.path) {
        entry.path = query.path;
    }
    return entry.matches.size() < query.limit ? &entry : nullptr;
}

bool MatchRecorder::allSatisfied() const {
    if (!allLimited_ || rootEntry_.nested.empty()) {
        return false;
    }
    // Nothing is recorded below a query that has reached its limit, so the top-level queries decide.
    return std::ranges::all_of(nodes_[kRoot].children, [this](std::size_t node) {
        const XmlResultEntry& entry = rootEntry_.nested.front()[nodes_[node].indexInParent];
        return entry.path && entry.matches.size() >= nodes_[node].limit;
    });
}

XmlResultSet::Entries MatchRecorder::takeEntries() {
    return rootEntry_.nested.empty() ? XmlResultSet::Entries() : std::move(rootEntry_.nested.front());
}

}  // namespace vesk::util::xml
