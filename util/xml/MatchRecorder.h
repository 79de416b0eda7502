#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/xml/QueryPath.h"
#include "util/xml/XPathQuery.h"
#include "util/xml/XmlResultSet.h"

namespace vesk::util::xml {

/// Collects the matches of a query tree during one pass. The pass tells it every step down and up the document.
class MatchRecorder {
public:
    /// Keeps nothing of `root`. Throws if a path cannot be parsed.
    explicit MatchRecorder(const XPathQuery& root);

    /// `step` is an element or an attribute: a document's path has no descendant steps.
    void push(const PathStep& step);
    void pop();

    /// False if no query can match a path that goes on with a step of this kind.
    bool canContinueWith(StepKind kind) const;

    /// Files `match` under every query that matches the current path and is below its limit; false if there is none.
    /// An element is recorded at its end, after everything in it.
    bool record(const XmlMatch& match);

    /// Whether all queries have limits and nothing more can be recorded.
    bool allSatisfied() const;

    /// One entry per top-level query, or none if nothing matched. Ends the recording.
    XmlResultSet::Entries takeEntries();

private:
    /// One query. Nodes refer to each other by their index in `nodes_`.
    struct QueryMatchNode {
        /// The query's path from the document's root.
        std::vector<PathStep> steps;
        /// Only for a path with a descendant step. Without one, a query can only match the path at `steps`' length,
        /// and `matchedSteps` says all.
        std::optional<PathMatcher> matcher;
        /// Without a descendant step: with how many of the document path's first steps the query's first steps agree.
        std::size_t matchedSteps = 0;
        std::shared_ptr<const std::string> path;
        std::uint64_t limit;
        std::size_t parent;
        std::size_t indexInParent;
        std::vector<std::size_t> children;
    };

    static constexpr std::size_t kRoot = 0;

    PathMatch matchOf(const QueryMatchNode& node) const;

    void addChildren(std::size_t parent, const XPathQuery& query, const std::vector<PathStep>& steps);
    bool recordBelow(std::size_t parent, const XmlMatch& match);
    bool recordAt(std::size_t node, const XmlMatch& match);

    /// The node's entry in the open occurrence of its parent. Null if it or an entry above it has reached its limit.
    XmlResultEntry* ensureEntry(std::size_t node);

    std::vector<QueryMatchNode> nodes_;
    /// The nodes with a `matcher`.
    std::vector<std::size_t> nodesWithMatcher_;
    /// The length of the document's path.
    std::size_t depth_ = 0;
    /// Per length of the document's path, up to `depth_`, the nodes without a `matcher` whose steps agree with that
    /// many of its first steps. Only those can go on, so the others cost nothing. The lists keep their capacity.
    std::vector<std::vector<std::size_t>> agreeingAt_;
    XmlResultEntry rootEntry_;
    bool allLimited_;
};

}  // namespace vesk::util::xml
