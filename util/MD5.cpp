#include "util/MD5.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <boost/endian/conversion.hpp>

namespace vesk::digest {
namespace {

/// Where the bit count begins in the last block.
constexpr std::uint32_t kBitCountOffset = 56;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

using Word = std::uint32_t;

/// Sixteen steps that share a mixing function and walk the block's words in one order.
struct Round {
    Word (*mix)(Word, Word, Word);
    std::size_t firstWord;
    std::size_t wordStride;
    int rotations[4];
};

constexpr std::size_t kWordsPerBlock = 16;

constexpr Round kRounds[] = {
    {[](Word x, Word y, Word z) { return (x & y) | (~x & z); }, 0, 1, {7, 12, 17, 22}},
    {[](Word x, Word y, Word z) { return (x & z) | (y & ~z); }, 1, 5, {5, 9, 14, 20}},
    {[](Word x, Word y, Word z) { return x ^ y ^ z; }, 5, 3, {4, 11, 16, 23}},
    {[](Word x, Word y, Word z) { return y ^ (x | ~z); }, 0, 7, {6, 10, 15, 21}},
};

}  // namespace

std::uint32_t MD5::update(const void* data, std::uint32_t length) {
    return update(data, 0, length);
}

std::uint32_t MD5::update(const void* data, std::uint32_t offset, std::uint32_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(data) + offset;
    while (length > 0) {
        const std::uint32_t count = std::min(length, kBlockSize - fillLevel());
        std::copy_n(bytes, count, buffer_.begin() + fillLevel());
        bytes += count;
        length -= count;
        bitCount_ += 8 * count;
        if (fillLevel() == 0) {
            transformBuffer();
        }
    }
    return fillLevel();
}

const MD5::Digest& MD5::finalise() {
    constexpr std::uint8_t kFill[kBlockSize] = {0x80};
    const std::uint64_t messageBits = bitCount_;
    const std::uint32_t level = fillLevel();
    update(kFill, (level < kBitCountOffset ? kBitCountOffset : kBlockSize + kBitCountOffset) - level);

    boost::endian::store_little_u64(&buffer_[kBitCountOffset], messageBits);
    transformBuffer();

    for (std::size_t i = 0; i < state_.size(); ++i) {
        boost::endian::store_little_u32(&digest_[i * sizeof(Word)], state_[i]);
    }
    return digest_;
}

const MD5::Digest& MD5::digest(const void* data, std::uint32_t offset, std::uint32_t length) {
    update(data, offset, length);
    return finalise();
}

int MD5::compareDigest(const MD5& left, const MD5& right) {
    return std::memcmp(left.digest_.data(), right.digest_.data(), left.digest_.size());
}

void MD5::transformBuffer() {
    auto [a, b, c, d] = state_;
    for (std::size_t step = 0; step < std::size(kSines); ++step) {
        const Round& round = kRounds[step / kWordsPerBlock];
        const std::size_t index = (round.firstWord + step * round.wordStride) % kWordsPerBlock;
        const Word word = boost::endian::load_little_u32(&buffer_[index * sizeof(Word)]);
        const Word sum = a + round.mix(b, c, d) + word + kSines[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, round.rotations[step % std::size(round.rotations)]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

}  // namespace vesk::digest
