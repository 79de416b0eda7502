/*
 * Checks a store of verdicts that calls the given judging function for a name it has not met and
 * answers later requests for that name from what it kept.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/steps/NameVerdicts.h"

namespace vesk::qov2 {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(NameVerdicts, JudgesEachNameOnceWhateverOrderTheBlocksListThemIn) {
    std::map<std::string, int> asked;
    const auto lengthOf = [&asked](const std::string& name) {
        ++asked[name];
        return name.size();
    };
    NameVerdicts<std::size_t> verdicts;
    // The second block repeats the first, the third changes its order, and the fourth meets a new name in between.
    const std::vector<std::vector<std::string>> blocks = {
        {"a", "bb", "ccc"}, {"a", "bb", "ccc"}, {"ccc", "a", "bb", "bb"}, {"a", "dddd", "ccc"}};
    for (const auto& block : blocks) {
        for (const std::string& name : block) {
            EXPECT_EQ(verdicts.get(name, lengthOf), name.size()) << name;
        }
    }
    // "a" is requested four times and "bb" four times, twice of that in the third block, yet each
    // was judged once.
    EXPECT_THAT(asked, ElementsAre(Pair("a", 1), Pair("bb", 1), Pair("ccc", 1), Pair("dddd", 1)));
}

TEST(NameVerdicts, AJudgementThatThrowsLeavesNothingBehind) {
    NameVerdicts<bool> verdicts;
    int calls = 0;
    const auto failing = [&calls](const std::string&) -> bool {
        ++calls;
        throw std::runtime_error("kein Modell");
    };
    EXPECT_TRUE(verdicts.get("a", [](const std::string&) { return true; }));
    EXPECT_THROW(verdicts.get("b", failing), std::runtime_error);
    // The second request must call the function again: a failure is not kept as a verdict, so
    // `calls` reaches 2.
    EXPECT_THROW(verdicts.get("b", failing), std::runtime_error);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(verdicts.get("b", [](const std::string&) { return false; }));
    // This function would throw if it were called, so the result shows that the verdict for "a"
    // outlived the failures for "b".
    EXPECT_TRUE(verdicts.get("a", failing));
}

}  // namespace
}  // namespace vesk::qov2
