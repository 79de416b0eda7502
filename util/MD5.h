#pragma once

#include <array>
#include <cstdint>

namespace vesk::digest {

/// The MD5 message digest (RFC 1321) of data given in parts. Not fit for security. One thread at a time.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    virtual ~MD5() = default;

    /// Takes in `length` bytes and returns how many wait for their block to fill (0 to 63).
    std::uint32_t update(const void* data, std::uint32_t length);
    std::uint32_t update(const void* data, std::uint32_t offset, std::uint32_t length);

    /// Completes the digest, which stays in this object until the next call. Nothing is reset: further data continue
    /// behind the fill bytes, so only an object's first digest is the standard one.
    const Digest& finalise();

    /// `update`, then `finalise`.
    const Digest& digest(const void* data, std::uint32_t offset, std::uint32_t length);

    /// Orders the last completed digests byte by byte: negative, 0 or positive.
    static int compareDigest(const MD5& left, const MD5& right);

private:
    static constexpr std::uint32_t kBlockSize = 64;

    std::uint32_t fillLevel() const { return bitCount_ / 8 % kBlockSize; }
    void transformBuffer();

    std::uint64_t bitCount_ = 0;
    std::array<std::uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, kBlockSize> buffer_{};
    Digest digest_{};
};

}  // namespace vesk::digest
