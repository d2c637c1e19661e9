#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Reduces an observed slope distance and zenith angle for earth curvature and atmospheric
/// refraction, in place, on the mean earth sphere of radius 6,371,000 m.
///
/// `slopeDistance` is in metres, `zenithAngle` in degrees (0 straight up, 90 level). With the
/// horizontal part h = S sin Z and c = h/(2R) for curvature, r = k h/(2R) for refraction (each 0
/// when its flag is clear), the sight is taken to (S (sin Z - (2c - r) cos Z),
/// S ((c - r) sin Z + cos Z)), horizontal and vertical, and both values are set from that. The
/// curvature term raises a level sight: its zenith angle falls below 90. `k` is the refraction
/// coefficient, 0.14 in ordinary use.
///
/// Nothing changes when both flags are clear or the distance is below 1e-40. The new zenith angle
/// is atan2 of the two parts, so it lies in [-180, 180] degrees (0 when both parts are within
/// 1e-12 of 0). No failure value: a NaN passes through.
ZEMMATH_API void angleDistanceWithCurvature(double& slopeDistance, double& zenithAngle,
                                            bool refraction, bool curvature, double k);

} // namespace zem_math
