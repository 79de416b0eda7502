#include <sstream>

#include <gtest/gtest.h>

#include "util/Version.h"

namespace vesk::util {
namespace {

using Parts = std::vector<std::int16_t>;

TEST(Version, ReadsRunsOfDigitsUntilOneIsTooLarge) {
    const struct {
        const char* text;
        Parts parts;
        bool valid;
    } cases[] = {
        {"2025, 43, 2, 4", {2025, 43, 2, 4}, true},
        {"1.2", {1, 2, 0, 0}, false},
        {"", {0, 0, 0, 0}, false},
        {"v-1ä0000002..3 rc4!", {1, 2, 3, 4}, true},
        {"1.2.3.4.5", {1, 2, 3, 4, 5}, true},
        {"1.32767.32768.4", {1, 32767, 0, 0}, false},
        {"1.2.3.4.99999999999999999999", {1, 2, 3, 4}, true},
    };
    for (const auto& [text, parts, valid] : cases) {
        SCOPED_TRACE(text);
        Version version("9.9.9.9.9.9");
        EXPECT_EQ(version.parse(text), valid);
        EXPECT_EQ(version.isValid(), valid);
        EXPECT_EQ(version.getParts(), parts);
    }
}

TEST(Version, ComparesTheFirstFourPartsAsSignedNumbers) {
    EXPECT_LT(Version("1.2.3.4"), Version("1.2.3.10"));
    EXPECT_GT(Version("2.0.0.0"), Version("1.99.99.99"));
    EXPECT_EQ(Version("1.2.3.4.5"), Version(1, 2, 3, 4));
    EXPECT_EQ(Version::compare(Version(-1, 0, 0, 0), Version()), -1);
    EXPECT_EQ(Version::compare(Version(0, 0, 7, 0), Version()), 1);
}

TEST(Version, WritesFourPartsOrNothing) {
    EXPECT_EQ(Version("0.0.0.0.5").toString(), "");

    std::ostringstream stream;
    stream << Version("1.2.3.4.5");
    EXPECT_EQ(stream.str(), "1, 2, 3, 4");
}

TEST(Version, SettersKeepSixteenBitsAndDoNotMakeItValid) {
    Version version(9, 9, 9, 9);
    version.setPart1(65535);
    version.setPart2(65538);
    version.setPart3(3);
    version.setPart4(4);
    EXPECT_EQ(version.toString(), "-1, 2, 3, 4");
    EXPECT_FALSE(version.isValid());
}

TEST(Version, ThePluginKnowsItsOwnVersions) {
    EXPECT_EQ(getFileVersion().toString(), "2025, 43, 2, 4");
    EXPECT_EQ(getProductVersion().toString(), "43, 2, 4, 0");
    EXPECT_EQ(getExtraVersionString(), "42.0.0.0");
}

}  // namespace
}  // namespace vesk::util
