/*
 * Checks how a path in text form becomes a list of steps and how such a list is compared with a
 * place in a document. The tables write both query and place as text and parse both, so a parsing
 * error shows up in the matching tests too. The matcher works as a stack that is pushed on the way
 * down and popped on the way up.
 */
#include <tuple>
#include <typeinfo>

#include <gmock/gmock.h>

#include "util/xml/QueryPath.h"

namespace vesk::util::xml {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(QueryPathTest, ParsesEveryKindOfStep) {
    // The `[+2]` gives index 2 and drops the `rest` behind it, the unclosed `[` stays in the name,
    // and an attribute keeps its `[1]`.
    EXPECT_THAT(parsePath("/a[+2]rest//b[/[3]/@c[1]/"),
                ElementsAre(PathStep{"a", 2}, PathStep{"", -1, StepKind::Descendant}, PathStep{"b["}, PathStep{"", 3},
                            PathStep{"c[1]", -1, StepKind::Attribute}));
    EXPECT_EQ(stepsToString(parsePath("a[2]//b/@c")), "/a[2]///b/@c");
    EXPECT_THAT(parsePath("/"), IsEmpty());
    EXPECT_THAT(parsePath(""), IsEmpty());
    EXPECT_THROW(parsePath("a[last()]"), std::bad_cast);
}

TEST(QueryPathTest, TellsAMatchFromAPlaceBelowOne) {
    using enum PathMatch;
    // `Below` means that an ancestor of the place matches fully; the place `b/c/b` is still `Full`
    // for a descendant `b`, since it matches itself too.
    const std::tuple<const char*, const char*, PathMatch> cases[] = {
        {"a/b", "a[1]/b[2]", Full}, {"a/b[2]", "a[1]/b[2]", Full}, {"a/b[1]", "a[1]/b[2]", None},
        {"a", "a[1]/b[1]", Below},  {"a/b", "a[1]", None},         {"A", "a[1]", None},
        {"a/@b", "a/@b", Full},     {"a/b", "a/@b", None},         {"//b", "b", Full},
        {"//b", "a/b/c", Below},    {"//b", "b/c/b", Full},        {"a//b/c", "a/b/b/c", Full},
        {"a//", "a", None},         {"a//", "a/b/@c", Full},       {"a/b/c/d", "a//d", Full},
        {"a/b/c", "a//d", Below},   {"b", "a//b", None},           {"", "", Full},
    };
    for (const auto& [query, path, expected] : cases) {
        EXPECT_EQ(matchSteps(parsePath(query), parsePath(path)), expected) << query << " on " << path;
    }
}

TEST(QueryPathTest, KnowsWhichKindsOfStepCanStillLeadToAMatch) {
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"a/b", "", true, false},  {"a/@b", "a", false, true},   {"a/@b", "a/@b", false, false},
        {"a//b", "a", true, true}, {"a//", "a/x/y", true, true}, {"a/b", "a/c/d", false, false},
        {"a", "a", false, false},  {"//@c", "x/y", true, true},
    };
    for (const auto& [query, path, element, attribute] : cases) {
        PathMatcher matcher(parsePath(query));
        for (const PathStep& step : parsePath(path)) {
            matcher.push(step);
        }
        EXPECT_EQ(matcher.canContinueWith(StepKind::Element), element) << query << " on " << path;
        EXPECT_EQ(matcher.canContinueWith(StepKind::Attribute), attribute) << query << " on " << path;
    }

    // Going back up restores what was possible there.
    PathMatcher matcher(parsePath("a/b/@c"));
    // Below `a`, the step `x` is a dead end, and two pops lead back to `a`.
    for (const char* name : {"a", "x", "y"}) {
        matcher.push({.name = name});
    }
    matcher.pop();
    matcher.pop();
    EXPECT_TRUE(matcher.canContinueWith(StepKind::Element));
    matcher.push({.name = "b"});
    EXPECT_TRUE(matcher.canContinueWith(StepKind::Attribute));
    EXPECT_FALSE(matcher.canContinueWith(StepKind::Element));
}

TEST(QueryPathTest, DescendantStepsDoNotMultiplyTheCost) {
    // No step is called `b`, so trying out every choice of six `a` steps among 5000 would
    // practically not end.
    const std::vector<PathStep> path(5000, PathStep{"a"});
    EXPECT_EQ(matchSteps(parsePath("//a//a//a//a//a//a//b"), path), PathMatch::None);
}

}  // namespace
}  // namespace vesk::util::xml
