/*
 * Parses slash-separated query paths into steps and tests document paths against them. The matcher
 * follows all readings of a query side by side: a pushed step turns the previous level's list of
 * possible used-up query steps into a new list at the end of `progress_`, and `levels_` marks
 * where each list begins. Taking a step back therefore only cuts off the last list.
 */
#include "util/xml/QueryPath.h"

#include <algorithm>
#include <utility>

#include "util/text/Conversions.h"

namespace vesk::util::xml {

PathStep parseStep(std::string_view segment) {
    if (segment.starts_with('@')) {
        return {.name = std::string(segment.substr(1)), .kind = StepKind::Attribute};
    }
    const std::size_t open = segment.find('[');
    // Without a '[', `open` is npos and this search fails too, so the whole segment becomes the
    // name, as it does for an unclosed "b[2".
    const std::size_t close = segment.find(']', open);
    if (close == std::string_view::npos) {
        return {.name = std::string(segment)};
    }
    const int position = fromString<int>(segment.substr(open + 1, close - open - 1));
    return {.name = std::string(segment.substr(0, open)), .position = position};
}

std::vector<PathStep> parsePath(std::string_view path) {
    std::vector<PathStep> steps;
    std::size_t begin = path.starts_with('/') ? 1 : 0;
    while (begin < path.size()) {
        // For "/a[1]//b", `begin` goes 1, 6, 7: at 6 a slash is found at once, which gives the
        // descendant step. After the last slash, `min` turns npos into the path's end.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        if (end == begin) {
            steps.push_back({.name = {}, .kind = StepKind::Descendant});
        } else {
            steps.push_back(parseStep(path.substr(begin, end - begin)));
        }
        begin = end + 1;
    }
    return steps;
}

bool stepsAgree(const PathStep& a, const PathStep& b) {
    const bool positionsAgree =
        a.position == b.position || a.position == PathStep::kAnyPosition || b.position == PathStep::kAnyPosition;
    return positionsAgree && a.kind == b.kind && a.name == b.name;
}

PathMatch matchSteps(std::span<const PathStep> query, std::span<const PathStep> path) {
    PathMatcher matcher(std::vector<PathStep>(query.begin(), query.end()));
    for (const PathStep& step : path) {
        matcher.push(step);
    }
    return matcher.match();
}

std::string stepsToString(std::span<const PathStep> steps) {
    std::string text;
    for (const PathStep& step : steps) {
        switch (step.kind) {
        case StepKind::Element:
            text += "/" + step.name;
            if (step.position != PathStep::kAnyPosition) {
                text += "[" + std::to_string(step.position) + "]";
            }
            break;
        case StepKind::Attribute:
            text += "/@" + step.name;
            break;
        case StepKind::Descendant:
            text += "//";
            break;
        }
    }
    return text;
}

PathMatcher::PathMatcher(std::vector<PathStep> query) : query_(std::move(query)) {
    for (const PathStep& step : query_) {
        // A descendant step lets the path go on with a step of any kind.
        continuationsAfter_.push_back(step.kind == StepKind::Descendant
                                          ? bitOf(StepKind::Element) | bitOf(StepKind::Attribute) |
                                                bitOf(StepKind::Descendant)
                                          : bitOf(step.kind));
    }
    // The entry for a query that is used up, from which no further step leads to a full match.
    continuationsAfter_.push_back(0);
    levels_.push_back({.begin = 0, .belowMatch = false});
    addProgress(levels_.back(), 0);
}

void PathMatcher::advance(const PathStep& step) {
    const std::size_t previousBegin = levels_.back().begin;
    const std::size_t previousEnd = progress_.size();
    Level level{.begin = previousEnd, .belowMatch = levels_.back().belowMatch};

    std::size_t firstUntried = 0;
    // Indices and a fixed end are needed because `addProgress` appends to the vector that is being
    // read.
    for (std::size_t i = previousBegin; i < previousEnd; ++i) {
        std::size_t next = progress_[i];
        // For "/a//b" and the path "/a/x/b" the lists are {0}, {1}, {1, 2} and {1, 2, 3}. At the
        // last step, entry 1 already runs through 2 to 3, so entry 2 is skipped.
        if (next < firstUntried) {
            continue;
        }
        // A descendant step on either side takes in the other side's step, as its last or not, or stands for nothing.
        while (next < query_.size() &&
               (query_[next].kind == StepKind::Descendant || step.kind == StepKind::Descendant)) {
            addProgress(level, next);
            addProgress(level, ++next);
        }
        if (next == query_.size()) {
            level.belowMatch = true;
        } else if (stepsAgree(query_[next], step)) {
            addProgress(level, next + 1);
        }
        firstUntried = next + 1;
    }
    levels_.push_back(level);
}

void PathMatcher::addProgress(Level& level, std::size_t matchedSteps) {
    // While the level is empty, `back()` would belong to the level before. After that only larger
    // counts go in, which keeps the list ascending and puts the largest last, where `match` looks.
    if (progress_.size() == level.begin || progress_.back() < matchedSteps) {
        progress_.push_back(matchedSteps);
        level.continuations |= continuationsAfter_[matchedSteps];
    }
}

}  // namespace vesk::util::xml
