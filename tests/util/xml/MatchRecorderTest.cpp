/*
 * Checks MatchRecorder, which follows many queries at once, on a fixed walk through a document.
 * The first test gives each query its own PathMatcher and demands the same matches from the
 * recorder. The second nests child queries below a parent and reads them back per occurrence. In
 * both, push goes down a step, record notes the place while its step is still open, and pop leaves
 * it, so these calls must keep that order.
 */
#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "util/xml/MatchRecorder.h"
#include "util/xml/QueryPath.h"

namespace vesk::util::xml {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A walk through a document: a step goes down, ")" records the place and goes back up, as the reader does.
constexpr std::string_view kWalk[] = {
    "a[1]", "b[1]", "@x", ")", "c[1]", ")",    ")",    "b[2]", "@x", ")", "@y", ")",    "c[1]", "d[1]", "c[1]",
    ")",    ")",    ")",  ")", "b[3]", "b[1]", "c[1]", ")",    ")",  ")", ")",  "x[1]", "@y",   ")",    ")",
};

// Places no limit on the number of matches, so a missing or extra one shows up in the comparison.
XPathQuery all(const char* path) {
    return {path, XPathQuery::kUnlimited};
}

TEST(MatchRecorderTest, RecordsWhereTheGeneralMatcherMatchesFully) {
    // With and without descendant steps, with positions, attributes, and paths that share their beginnings.
    const char* const queries[] = {"a",    "a/b",  "a/b[2]", "a/b/@x", "a/b/@y",  "a/b/c",  "//c",
                                   "a//c", "x/@y", "b",      "a/b/b",  "a/b/c/d", "a//b/c", "a/b[2]/c/d/c"};
    XPathQuery root = XPathQuery::createRoot();
    // One matcher per query at the same index, which also links expected and the recorded entries.
    std::vector<PathMatcher> oracles;
    for (const char* query : queries) {
        root.addQuery(all(query));
        oracles.emplace_back(parsePath(query));
    }
    MatchRecorder recorder(root);

    std::vector<PathStep> path;
    // The matches keep string views into these texts. A deque leaves its elements in place when it
    // grows at the end; a vector would move them, and the views would dangle.
    std::deque<std::string> places;
    std::vector<std::vector<std::string_view>> expected(std::size(queries));
    for (const std::string_view token : kWalk) {
        if (token != ")") {
            path.push_back(parseStep(token));
            recorder.push(path.back());
            for (PathMatcher& oracle : oracles) {
                oracle.push(path.back());
            }
            for (const StepKind kind : {StepKind::Element, StepKind::Attribute}) {
                // The recorder may go on exactly when at least one query can still match further
                // down. A wrong false would lose matches, a wrong true would cost needless
                // reading.
                const bool anyContinues = std::ranges::any_of(
                    oracles, [kind](const PathMatcher& oracle) { return oracle.canContinueWith(kind); });
                EXPECT_EQ(recorder.canContinueWith(kind), anyContinues) << stepsToString(path);
            }
            continue;
        }
        // The path still contains the step being closed, so the place is that of the element or
        // attribute itself.
        const std::string_view place = places.emplace_back(stepsToString(path));
        recorder.record({.content = place, .outer = {}, .declarations = nullptr});
        for (std::size_t query = 0; query < std::size(queries); ++query) {
            // Matches are noted on the way up, so a nested match stands before the one around it.
            if (oracles[query].match() == PathMatch::Full) {
                expected[query].push_back(place);
            }
        }
        recorder.pop();
        for (PathMatcher& oracle : oracles) {
            oracle.pop();
        }
        path.pop_back();
    }

    const XmlResultSet::Entries entries = recorder.takeEntries();
    // The entries have the order in which the queries were added, and a query without matches
    // keeps its entry.
    ASSERT_THAT(entries, SizeIs(std::size(queries)));
    for (std::size_t query = 0; query < std::size(queries); ++query) {
        std::vector<std::string_view> recorded;
        for (const XmlMatch& match : entries[query].matches) {
            recorded.push_back(match.content);
        }
        EXPECT_EQ(recorded, expected[query]) << queries[query];
    }
}

TEST(MatchRecorderTest, RecordsChildQueriesPerOccurrenceOfTheirParent) {
    // The paths of the children are relative to a match of a/b.
    XPathQuery block = all("a/b");
    block.addChild(all("@x"));
    block.addChild(all("c"));
    MatchRecorder recorder(XPathQuery::createRoot(block));

    std::deque<std::string> places;
    std::vector<PathStep> path;
    for (const std::string_view token : kWalk) {
        if (token != ")") {
            path.push_back(parseStep(token));
            recorder.push(path.back());
            continue;
        }
        // record runs before pop, and so the children of a block are recorded before the block
        // itself.
        recorder.record({.content = places.emplace_back(stepsToString(path)), .outer = {}, .declarations = nullptr});
        recorder.pop();
        path.pop_back();
    }

    const XmlResultSet result(recorder.takeEntries(), "UTF-8", false);
    const std::vector<XmlResultSet> occurrences = result.getResultSets("a/b");
    // The walk closes b[1], b[2] and b[3] directly below a[1]. The b[1] inside b[3] is no a/b.
    ASSERT_THAT(occurrences, SizeIs(3));
    EXPECT_THAT(occurrences[0].getRawTexts("@x"), ElementsAre("/a[1]/b[1]/@x"));
    EXPECT_THAT(occurrences[0].getRawTexts("c"), ElementsAre("/a[1]/b[1]/c[1]"));
    EXPECT_THAT(occurrences[1].getRawTexts("@x"), ElementsAre("/a[1]/b[2]/@x"));
    // The c below c[1]/d[1] is deeper than one step and does not count.
    EXPECT_THAT(occurrences[1].getRawTexts("c"), ElementsAre("/a[1]/b[2]/c[1]"));
    // b[3] has a c only inside its own b[1], so the occurrence exists but both child queries are
    // empty.
    EXPECT_FALSE(occurrences[2].hasMatch("@x"));
    EXPECT_FALSE(occurrences[2].hasMatch("c"));
}

}  // namespace
}  // namespace vesk::util::xml
