#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <boost/algorithm/hex.hpp>
#include <gtest/gtest.h>

#include "util/MD5.h"

namespace vesk::digest {
namespace {

std::string toHex(const MD5::Digest& digest) {
    std::string text;
    boost::algorithm::hex_lower(digest, std::back_inserter(text));
    return text;
}

TEST(MD5, GivesTheStandardDigestHoweverTheDataArrive) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, expected] : cases) {
        const auto size = static_cast<std::uint32_t>(message.size());
        for (const std::uint32_t partSize : {1U, 7U, 100U}) {
            MD5 md5;
            for (std::uint32_t offset = 0; offset < size; offset += partSize) {
                md5.update(message.data(), offset, std::min(partSize, size - offset));
            }
            EXPECT_EQ(toHex(md5.finalise()), expected) << size << " bytes in parts of " << partSize;
        }
    }
}

TEST(MD5, ContinuesBehindTheFillBytes) {
    MD5 md5;
    md5.digest("abc", 0, 3);
    EXPECT_EQ(md5.update("d", 1), 57U);
}

TEST(MD5, ComparesDigestsAsUnsignedBytes) {
    MD5 low;
    MD5 high;
    low.digest("a", 0, 1);     // 0cc175b9...
    high.digest("abc", 0, 3);  // 90015098...
    EXPECT_LT(MD5::compareDigest(low, high), 0);
    EXPECT_EQ(MD5::compareDigest(low, low), 0);
}

}  // namespace
}  // namespace vesk::digest
