#pragma once

/// \file
/// Points and lines against the plane through three points `p1`, `p2` and `p3`.
///
/// The stored coordinates are used whatever the masks say, and an output point keeps its mask. Each
/// function returns `kSpatialSolved`, or `kSpatialFailed` with its outputs untouched. It fails when
/// a coordinate is not finite and as it says. `ComputeSpatialProjection` and `ComputeSpatialAngle`
/// fail when the three points lie within 1e-8 m of one line; the functions that meet a line with
/// the plane take any triangle that stands higher than the rounding of its corners and judge the
/// meeting by how far that rounding moves it.

#include <zemmath/cogo/spatial/spatial_result.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// The foot of the perpendicular from `q` on the plane, and its length, which is never negative.
[[nodiscard]] ZEMMATH_API int ComputeSpatialProjection(double& distance, TCoord3& foot,
                                                       const TCoord3& p1, const TCoord3& p2,
                                                       const TCoord3& p3, const TCoord3& q);

/// The point where the unbounded line through `a` and `b` meets the plane, computed relative to
/// `p1`: as good at grid coordinates as at the origin. Fails when the triangle stands no higher
/// above its longest side than twice the rounding of its corners, about 2e-15 of their distance
/// from `p1` (three points on one line), when `a` and `b` coincide, when the
/// line runs parallel to the plane (sine of their angle within 1e-13) and when it lies in the plane
/// or so nearly parallel to it that the rounding of the computation alone could move the point by
/// more than 1 mm, or a millionth of its distance where that is more. A nearly parallel line
/// otherwise gives a distant point.
[[nodiscard]] ZEMMATH_API int ComputeSpatialPlane(const TCoord3& a, const TCoord3& b,
                                                  const TCoord3& p1, const TCoord3& p2,
                                                  const TCoord3& p3, TCoord3& out);

/// The angle between the line through `a` and `b` and the plane, from 0 to 90 DEGREES. Fails when
/// the line has no length.
[[nodiscard]] ZEMMATH_API int ComputeSpatialAngle(const TCoord3& a, const TCoord3& b,
                                                  const TCoord3& p1, const TCoord3& p2,
                                                  const TCoord3& p3, double& angle);

/// `ComputeSpatialPlane` for the line of sight from `start` along the azimuth `direction` at
/// `verticalAngle` above the horizontal, which may be plumb. The point may lie behind `start`.
[[nodiscard]] ZEMMATH_API int ComputeSpatialPolar(const TCoord3& start,
                                                  const CPlaneAngle& direction,
                                                  const CPlaneAngle& verticalAngle,
                                                  const TCoord3& p1, const TCoord3& p2,
                                                  const TCoord3& p3, TCoord3& out);

} // namespace zem_math
