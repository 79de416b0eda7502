#pragma once

#include <cstdint>

namespace vesk::util {

inline constexpr std::int32_t kSecondsPerMinute = 60;
inline constexpr std::int32_t kMinutesPerHour = 60;
inline constexpr std::int32_t kHoursPerDay = 24;
inline constexpr std::int64_t kMillisecondsPerSecond = 1000;
inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

}  // namespace vesk::util
