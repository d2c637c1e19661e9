#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

/// Sets `value` to `target` and answers true when they differ by at most `tolerance`.
ZEMMATH_API bool SnapToValue(double& value, double target, double tolerance);

/// True when `value` lies between `low` and `high` or within `tolerance` of either. Within the
/// tolerance of a bound, from inside as from outside, `value` is set to that bound (`low` first).
ZEMMATH_API bool IsInRangeTol(double low, double& value, double high, double tolerance);

/// True when `x` is a number whose magnitude exceeds 1e-12.
[[nodiscard]] ZEMMATH_API bool IsNonZero(double x);

/// True when `angle` is passed on the way from `from` to `to` in the sense of growing angles.
/// Equal `from` and `to` mean a whole turn. `tolerance` (radians) widens both ends, but does not
/// reach across the zero direction.
[[nodiscard]] ZEMMATH_API bool IsAngleInSweep(const CPlaneAngle& from, const CPlaneAngle& angle,
                                              const CPlaneAngle& to, double tolerance);

} // namespace zem_math
