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

/// Whether a step of a query and a step of a document's path, neither of them a descendant step, agree. A position
/// that is not given agrees with any.
bool stepsAgree(const PathStep& a, const PathStep& b);

PathMatch matchSteps(std::span<const PathStep> query, std::span<const PathStep> path);

/// For diagnostics.
std::string stepsToString(std::span<const PathStep> steps);

/// Matches one query against a path that grows and shrinks at its end, at a cost per step that does not depend on the
/// length of that path. The path starts empty.
class PathMatcher {
public:
    explicit PathMatcher(std::vector<PathStep> query);

    void push(const PathStep& step) {
        if (levels_.back().begin == progress_.size()) {
            ++idleSteps_;
        } else {
            advance(step);
        }
    }

    /// Takes back the latest `push`.
    void pop() {
        if (idleSteps_ > 0) {
            --idleSteps_;
        } else {
            progress_.resize(levels_.back().begin);
            levels_.pop_back();
        }
    }

    PathMatch match() const {
        const Level& level = levels_.back();
        if (progress_.size() > level.begin && progress_.back() == query_.size()) {
            return PathMatch::Full;
        }
        return level.belowMatch ? PathMatch::Below : PathMatch::None;
    }

    /// False if no path that goes on with a step of this kind can match fully.
    bool canContinueWith(StepKind kind) const { return (levels_.back().continuations & bitOf(kind)) != 0; }

private:
    /// The state after one step of the path.
    struct Level {
        /// Where the level's part of `progress_` begins.
        std::size_t begin;
        bool belowMatch;
        /// One bit per kind of step with which the path can go on, as `bitOf` gives it.
        unsigned continuations = 0;
    };

    static constexpr unsigned bitOf(StepKind kind) { return 1U << static_cast<unsigned>(kind); }

    /// `push` for a path that is not idle.
    void advance(const PathStep& step);

    /// Adds to the progress of `level`, the one that is being pushed.
    void addProgress(Level& level, std::size_t matchedSteps);

    std::vector<PathStep> query_;
    /// For each number of query steps that a path may have used up, the kinds of step with which it can go on.
    std::vector<unsigned> continuationsAfter_;
    std::vector<Level> levels_;
    /// Per level, in ascending order, how many query steps the path may have used up. Only descendant steps make that
    /// more than one number.
    std::vector<std::size_t> progress_;
    /// The steps pushed since the last level was left without progress. They change nothing and get no levels.
    std::size_t idleSteps_ = 0;
};

}  // namespace vesk::util::xml
