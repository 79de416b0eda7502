/*
 * Checks compiled patterns, the matcher that exposes their groups, and the cache that shares
 * compiled patterns by text. A text matches only as a whole and only if it is valid UTF-8. Cached
 * patterns are handed out by reference, and every caller, on whatever thread, must see the same
 * object.
 */
#include <array>
#include <thread>

#include <gmock/gmock.h>

#include "runtime/values/PatternCache.h"
#include "runtime/values/PatternMatcher.h"

namespace tolvarrules_54_0 {
namespace {

TEST(Pattern, MatchesOnlyAWholeValidText) {
    // With "a|ab" the first branch covers just "a", so the second must still be tried to cover
    // "ab". \K moves the reported start behind the "a", leaving a match shorter than the text. The
    // explicit length 4 keeps the NUL byte in the subject.
    const struct {
        const char* pattern;
        std::string_view subject;
        bool matches;
    } cases[] = {
        {R"(\d{3})", "123", true},
        {R"(\d{3})", "1234", false},
        {R"(\d{3})", "123\n", false},
        {R"(\d{3})", {"123\0", 4}, false},
        {"a|ab", "ab", true},
        {R"(a\Kb)", "ab", false},
        {".", "ä", true},
        {".*", "\xC3", false},
        {"", {}, true},
        {"", "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompiledPattern::compile(c.pattern).matches(c.subject), c.matches) << c.pattern << " " << c.subject;
    }
}

TEST(Pattern, ExcessiveBacktrackingIsNoMatch) {
    // The second branch would match, after about a million steps in the first.
    const auto pattern = CompiledPattern::compile("(a+)+b|a+c");
    // This shows that the second branch works, so the false result for the longer text comes from
    // giving up and not from the pattern. Giving up must not throw.
    EXPECT_TRUE(pattern.matches("aaaac"));
    EXPECT_FALSE(pattern.matches(std::string(19, 'a') + "c"));
}

TEST(Pattern, GroupsWithoutACaptureAreEmpty) {
    const auto pattern = CompiledPattern::compile(R"((\d+)(x)?-(\d+)(y)?)");
    PatternMatcher matcher(pattern, "12-345");
    // Before matches() has run, a group reads as empty.
    EXPECT_EQ(matcher.group(1), "");
    ASSERT_TRUE(matcher.matches());
    // The whole match counts as group 0, and the unmatched last group is counted too: four pairs
    // of parentheses give 5.
    EXPECT_EQ(matcher.groupCount(), 5U);
    const std::array expected{"12-345", "12", "", "345", "", ""};
    for (std::size_t number = 0; number < expected.size(); ++number) {
        EXPECT_EQ(matcher.group(number), expected[number]) << number;
    }
}

TEST(Pattern, ACopyOutlivesItsOriginalAndAnEmptyHandleMatchesNothing) {
    auto original = CompiledPattern::compile("a+");
    const CompiledPattern copy = original;
    const CompiledPattern none;
    original = none;
    EXPECT_TRUE(copy.matches("aa"));
    // An empty handle rejects even the empty text, unlike a pattern compiled from "".
    EXPECT_FALSE(original.matches(""));
}

TEST(PatternCache, RefusesAFaultyPatternEveryTime) {
    // The repeated "(" makes sure that a failed first request leaves nothing behind that a second
    // one would return.
    for (const std::string text : {"(", "(", "\xC3"}) {
        EXPECT_THAT([&] { getCachedPattern(text); },
                    testing::ThrowsMessage<std::runtime_error>("Pattern " + text + " nicht valide"));
    }
}

TEST(PatternCache, AllThreadsGetTheSameObject) {
    std::array<const CompiledPattern*, 8> seen{};
    std::vector<std::jthread> threads;
    threads.reserve(seen.size());
    for (const CompiledPattern*& slot : seen) {
        threads.emplace_back([&slot] {
            slot = &getCachedPattern("sh[a-z]+d");
            EXPECT_TRUE(slot->matches("shared"));
        });
    }
    // Destroying a jthread joins it, so all slots are written before they are read below. Each
    // thread writes only its own slot and needs no lock.
    threads.clear();
    EXPECT_THAT(seen, testing::Each(&getCachedPattern("sh[a-z]+d")));
}

}  // namespace
}  // namespace tolvarrules_54_0
