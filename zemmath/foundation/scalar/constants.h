#pragma once

#include <cstdint>
#include <limits>

namespace zem_math {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kHalfPi = 1.5707963267948966;

inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;

inline constexpr double kFullTurnDegrees = 360.0;
inline constexpr double kHalfTurnDegrees = 180.0;
inline constexpr double kQuarterTurnDegrees = 90.0;

inline constexpr double kMinutesPerDegree = 60.0;
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kSecondsPerDegree = 3600.0;
inline constexpr double kDegreesPerMinute = 0.016666666666666666;
inline constexpr double kDegreesPerSecond = 0.0002777777777777778;

/// The NaN with all 64 bits set. It marks an unset value and a stale cache; test with `std::isnan`.
inline constexpr double kNaN = __builtin_bit_cast(double, ~std::uint64_t{0});

/// The largest double, which hosts also use to mark an unset value.
inline constexpr double kLargestDouble = std::numeric_limits<double>::max();

} // namespace zem_math
