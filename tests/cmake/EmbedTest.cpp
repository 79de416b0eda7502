/*
 * Inflates the embedded sample files with zlib and compares them with the names, order and bytes
 * they should have.
 */
#include <numeric>
#include <vector>

#include <gmock/gmock.h>
#include <zlib.h>

#include "tests/cmake/SampleFiles.h"

namespace embed_test {
namespace {

/// Also expects both sizes to be exact.
std::vector<unsigned char> inflateFile(const vesk::util::EmbeddedFile& file) {
    // The spare byte lets a stream one byte longer than stated show up in the size check, and
    // gives an empty file a buffer.
    std::vector<unsigned char> plain(file.inflatedSize + 1);
    uLongf written = plain.size();
    uLong consumed = file.compressed.size();
    EXPECT_EQ(uncompress2(plain.data(), &written, file.compressed.data(), &consumed), Z_OK);
    EXPECT_EQ(written, file.inflatedSize);
    EXPECT_EQ(consumed, file.compressed.size());
    plain.resize(written);
    return plain;
}

TEST(Embed, KeepsTheOrderNamesAndBytesOfTheFiles) {
    std::vector<unsigned char> everyByteTwice(512);
    // The counter narrows to a byte, so 0 to 255 comes twice.
    std::iota(everyByteTwice.begin(), everyByteTwice.end(), 0);

    const auto files = getSampleFiles();
    ASSERT_EQ(files.size(), 2U);
    EXPECT_STREQ(files[0].name, "every byte.bin");
    EXPECT_EQ(inflateFile(files[0]), everyByteTwice);
    EXPECT_STREQ(files[1].name, "empty.txt");
    EXPECT_THAT(inflateFile(files[1]), testing::IsEmpty());
}

}  // namespace
}  // namespace embed_test
