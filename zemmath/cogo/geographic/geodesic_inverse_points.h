#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/geodesic_direct.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// The geodesic between `point1` and `point2`, whose first coordinates are latitudes and second
/// longitudes (degrees), on the ellipsoid of semi-major axis `a` (metres) and inverse flattening
/// `inverseFlattening`: `invertGeodesicNormalized` on points.
///
/// `forwardAzimuth` is the azimuth at point 1 towards point 2, `backAzimuth` the azimuth at point
/// 2 towards point 1, both in [0, 360) degrees; `distance` is in metres. Mind that the outputs
/// come forward, back, distance here, but forward, distance, back in `invertGeodesicNormalized`.
/// The accuracy is that of `inverseGeodesic`. False, with the outputs untouched, for antipodal
/// and nearly antipodal points and for input that is not finite.
[[nodiscard]] ZEMMATH_API bool GeodesicInverse(double a, double inverseFlattening,
                                               const C2DPoint& point1, const C2DPoint& point2,
                                               double& forwardAzimuth, double& backAzimuth,
                                               double& distance);

} // namespace zem_math
