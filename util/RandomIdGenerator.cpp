#include "util/RandomIdGenerator.h"

#include <stdexcept>
#include <string_view>

#include <boost/endian/conversion.hpp>

#include "util/MD5.h"
#include "util/date/VeskDate.h"
#include "util/platform/Process.h"
#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

constexpr std::string_view kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

/// Enough to find the only identifier of two characters that a blacklist has left.
constexpr int kMaxAttempts = 100'000;

template <typename Integer>
void digestLittleEndian(digest::MD5& md5, Integer value) {
    const Integer bytes = boost::endian::native_to_little(value);
    md5.digest(&bytes, 0, sizeof bytes);
}

}  // namespace

RandomIdGenerator::RandomIdGenerator() : engine_(static_cast<std::uint32_t>(makeSeed())) {}

std::uint64_t RandomIdGenerator::makeSeed() {
    digest::MD5 md5;
    digestLittleEndian(md5, VeskDate().getMilliseconds());
    digestLittleEndian(md5, platform::processId());
    digestLittleEndian(md5, platform::processorClock());
    return boost::endian::load_little_u64(md5.finalise().data());
}

std::string RandomIdGenerator::generateId(std::size_t length, const std::set<std::string>& blacklist) {
    std::uniform_int_distribution<std::size_t> index(0, kAlphabet.size() - 1);
    std::string id;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        while (id.size() < length) {
            id += kAlphabet[index(engine_)];
        }
        for (const std::string& entry : blacklist) {
            id = removeAll(id, entry);
        }
        if (id.size() == length) {
            return id;
        }
    }
    throw std::range_error("Es konnte keine Zufalls-ID erzeugt werden, die keinen gesperrten Text enthaelt");
}

std::int32_t RandomIdGenerator::nextInt(std::int32_t min, std::int32_t max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    const std::uint32_t count = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    // The high word of the product is the value. Low words below 2^32 mod count would favour some values.
    const std::uint32_t threshold = (0U - count) % count;
    std::uint64_t product = 0;
    do {
        product = std::uint64_t{engine_()} * count;
    } while (static_cast<std::uint32_t>(product) < threshold);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(product >> 32));
}

std::int32_t RandomIdGenerator::nextNonNegative() {
    return static_cast<std::int32_t>(engine_() >> 1);
}

}  // namespace vesk::util
