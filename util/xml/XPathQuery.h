#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vesk::util::xml {

/// One node of the tree of queries that `queryXml` answers. A child's path continues its parent's path; `parsePath`
/// describes the path language. Copies are deep.
class XPathQuery {
public:
    static constexpr std::int64_t kUnlimited = -1;

    /// A root without queries. Its children are the top-level queries.
    static XPathQuery createRoot();

    /// A root with `query` as its only top-level query.
    static XPathQuery createRoot(XPathQuery query);

    /// A root with one unlimited top-level query.
    static XPathQuery createRoot(std::string path);

    XPathQuery() = default;

    /// At most `limit` matches are recorded per occurrence of the parent; a negative limit means all.
    XPathQuery(std::string path, std::int64_t limit);

    /// Appends `child`, which must be complete by now. Returns the index under which a result set answers it.
    std::size_t addChild(XPathQuery child);

    /// `addChild`, for the root.
    std::size_t addQuery(XPathQuery query);

    const std::string& getPath() const { return path_; }
    std::int64_t getLimit() const { return limit_; }
    const std::vector<XPathQuery>& getChildren() const { return children_; }

    /// Whether every query below this one has a limit, so that a pass may end before its document does.
    bool allLimited() const;

private:
    std::vector<XPathQuery> children_;
    std::string path_;
    std::int64_t limit_ = 0;
};

}  // namespace vesk::util::xml
