#include <limits>
#include <stdexcept>

#include <gmock/gmock.h>

#include "util/RandomIdGenerator.h"

namespace vesk::util {
namespace {

std::set<std::string> singleCharacters(const std::string& text) {
    std::set<std::string> characters;
    for (const char character : text) {
        characters.emplace(1, character);
    }
    return characters;
}

TEST(RandomIdGenerator, DrawsFromTheWholeAlphabet) {
    const std::string id = RandomIdGenerator().generateId(5000);
    EXPECT_EQ(id.size(), 5000U);
    EXPECT_EQ(singleCharacters(id), singleCharacters("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ"));
}

TEST(RandomIdGenerator, AvoidsAnEntryThatARemovalForms) {
    std::set<std::string> blacklist = singleCharacters("123456789CDEFGHIJKLMNPQRSTUVWXYZ");
    blacklist.insert({"", "AB"});
    RandomIdGenerator generator;
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(generator.generateId(3, blacklist), testing::AnyOf("AAA", "BAA", "BBA", "BBB"));
    }
}

TEST(RandomIdGenerator, EndsWhenThereIsNothingToDraw) {
    RandomIdGenerator generator;
    EXPECT_EQ(generator.generateId(0), "");
    EXPECT_THROW(generator.generateId(1, singleCharacters("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ")), std::range_error);
}

TEST(RandomIdGenerator, DrawsNumbersFromAHalfOpenRange) {
    using Limits = std::numeric_limits<std::int32_t>;
    RandomIdGenerator generator;
    std::set<std::int32_t> drawn;
    std::set<bool> signs;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(generator.nextInt(-1, 2));
        signs.insert(generator.nextInt(Limits::min(), Limits::max()) < 0);
        EXPECT_GE(generator.nextNonNegative(), 0);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(signs.size(), 2U);
    EXPECT_THROW(generator.nextInt(6, 6), std::range_error);
}

}  // namespace
}  // namespace vesk::util
