#pragma once

/// \file
/// Bringing angles into a range. Values inside the range keep their exact bits. Whole periods are
/// added or subtracted one at a time, so an exact multiple lands on the nearer closed end; a value
/// more than 1000 periods away is first reduced by `fmod`. Radians are good to 1e-15 up to 20,
/// 5e-14 up to 100 and 3e-12 up to 1000.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/scalar/constants.h>

namespace zem_math {

/// Flag bits of `WrapAngle`: which ends belong to the range.
///@{
inline constexpr int kWrapIncludeLower = 1;
inline constexpr int kWrapIncludeUpper = 2;
inline constexpr int kWrapIncludeBoth = kWrapIncludeLower | kWrapIncludeUpper;
///@}

/// Shifts `radians` by whole turns, first up to `lo` and then down to `hi`. The upper bound wins:
/// a range narrower than a turn gives values in (hi - 2 pi, hi]. NaN and infinity pass unchanged.
[[nodiscard]] ZEMMATH_API double WrapAngle(double radians, double lo, double hi, int flags);

/// Radians in [0, 2 pi]; 2 pi itself stays.
[[nodiscard]] inline double NormalizeAngle2Pi(double radians) {
    return WrapAngle(radians, 0.0, kTwoPi, kWrapIncludeBoth);
}

/// Radians in [0, 2 pi).
[[nodiscard]] inline double NormalizeAngle2PiOpen(double radians) {
    return WrapAngle(radians, 0.0, kTwoPi, kWrapIncludeLower);
}

/// Radians in (-pi, pi]. A negative value goes up a turn and back, so it may change by rounding.
[[nodiscard]] inline double NormalizeAnglePi(double radians) {
    return WrapAngle(radians, 0.0, kPi, kWrapIncludeBoth);
}

/// Radians in [-pi, pi].
[[nodiscard]] inline double NormalizeAngleSignedClosed(double radians) {
    return WrapAngle(radians, -kPi, kPi, kWrapIncludeBoth);
}

/// Radians in (-pi, pi].
[[nodiscard]] inline double NormalizeAngleSigned(double radians) {
    return WrapAngle(radians, -kPi, kPi, kWrapIncludeUpper);
}

/// Degrees in [0, 360), except that a tiny negative value such as -1e-14 rounds to 360.0.
[[nodiscard]] ZEMMATH_API double normalizeDegrees(double degrees);

/// Shifts `x` by multiples of hi - lo into [lo, hi], closed at both ends. NaN when `x` is NaN,
/// infinite or the largest double; `lo` when hi <= lo.
[[nodiscard]] ZEMMATH_API double wrapToRange(double x, double lo, double hi);

/// The same for integers, free of overflow.
[[nodiscard]] ZEMMATH_API int wrapToRange(int x, int lo, int hi);

} // namespace zem_math
