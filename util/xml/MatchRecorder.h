#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
        /// For the query's path from the document's root.
        PathMatcher matcher;
        std::shared_ptr<const std::string> path;
        std::uint64_t limit;
        std::size_t parent;
        std::size_t indexInParent;
        std::vector<std::size_t> children;
    };

    static constexpr std::size_t kRoot = 0;

    void addChildren(std::size_t parent, const XPathQuery& query, const std::vector<PathStep>& steps);
    bool recordBelow(std::size_t parent, const XmlMatch& match);
    bool recordAt(std::size_t node, const XmlMatch& match);

    /// The node's entry in the open occurrence of its parent. Null if it or an entry above it has reached its limit.
    XmlResultEntry* ensureEntry(std::size_t node);

    std::vector<QueryMatchNode> nodes_;
    XmlResultEntry rootEntry_;
    bool allLimited_ = true;
};

}  // namespace vesk::util::xml
