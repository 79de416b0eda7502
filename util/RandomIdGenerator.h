#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace vesk::util {

/// Draws short identifiers and numbers. They are predictable, so no use as secrets. One thread at a time.
class RandomIdGenerator {
public:
    RandomIdGenerator();

    /// A mix of the current time, the process id and the processor clock.
    static std::uint64_t makeSeed();

    /// `length` digits and capitals, without the easily confused 0 and O, that contain no entry of `blacklist`.
    /// Throws `std::range_error` when the blacklist leaves next to nothing to draw.
    std::string generateId(std::size_t length, const std::set<std::string>& blacklist = {});

    /// Uniform in [min, max). Throws `std::range_error` when that is empty.
    std::int32_t nextInt(std::int32_t min, std::int32_t max);

    /// Uniform in [0, 2^31).
    std::int32_t nextNonNegative();

private:
    std::mt19937 engine_;
};

}  // namespace vesk::util
