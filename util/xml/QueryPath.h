#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::util::xml {

enum class StepKind {
    Element,
    Attribute,
    /// The empty step between two slashes: any number of steps of any kind, at least one at the end of a path.
    Descendant,
};

/// One step of a query path, or of the path to a node of a document.
struct PathStep {
    static constexpr std::int64_t kAnyPosition = -1;

    /// The local name: namespaces play no part in matching.
    std::string name;
    /// Counts from 1 among the siblings of the same name.
    std::int64_t position = kAnyPosition;
    StepKind kind = StepKind::Element;

    bool operator==(const PathStep&) const = default;
};

enum class PathMatch {
    None,
    /// The path lies below a place that the query matches.
    Below,
    Full,
};

/// Parses "name", "name[position]" or "@name". Throws `boost::bad_lexical_cast` if the position is no integer.
PathStep parseStep(std::string_view segment);

/// Parses steps separated by "/", as in "/a[1]//b/@c". One leading and one trailing slash mean nothing.
std::vector<PathStep> parsePath(std::string_view path);

PathMatch matchSteps(std::span<const PathStep> query, std::span<const PathStep> path);

/// For diagnostics.
std::string stepsToString(std::span<const PathStep> steps);

/// Matches one query against a path that grows and shrinks at its end, at a cost per step that does not depend on the
/// length of that path. The path starts empty.
class PathMatcher {
public:
    explicit PathMatcher(std::vector<PathStep> query);

    void push(const PathStep& step);

    /// Takes back the latest `push`.
    void pop();

    PathMatch match() const;

    /// False if no path that goes on with a step of this kind can match fully.
    bool canContinueWith(StepKind kind) const;

private:
    /// The state after one step of the path.
    struct Level {
        /// Where the level's part of `progress_` begins.
        std::size_t begin;
        bool belowMatch;
    };

    std::span<const std::size_t> currentProgress() const;
    void addProgress(std::size_t matchedSteps);

    std::vector<PathStep> query_;
    std::vector<Level> levels_;
    /// Per level, in ascending order, how many query steps the path may have used up. Only descendant steps make that
    /// more than one number.
    std::vector<std::size_t> progress_;
    /// The steps pushed since the last level was left without progress. They change nothing and get no levels.
    std::size_t idleSteps_ = 0;
};

}  // namespace vesk::util::xml
