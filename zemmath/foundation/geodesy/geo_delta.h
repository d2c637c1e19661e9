#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The metric offsets from (`latitude1`, `longitude1`) to (`latitude2`, `longitude2`), all in
/// degrees, on a sphere: NORTH FIRST in the outputs, in metres.
///
/// The sphere has the radius `radius` + `height` (metres). A radius within 1e-12 of 0 stands for
/// the mean of the WGS84 Gaussian mean radii at the two latitudes. North is the latitude
/// difference along the meridian; east is the longitude difference along the parallel of the mean
/// latitude. The longitude difference is taken the short way round, in [-180, 180] degrees, so
/// that longitudes may be given in [-180, 180) or [0, 360) and a pair may straddle the zero
/// meridian or the date line.
///
/// The sphere is good for short lines only: against the ellipsoid the east offset is up to
/// 3.4 m per km off at the equator and 1.5 m per km at latitude 48. No failure value: a NaN
/// passes through.
/// @param[out] north, east the offsets from point 1 to point 2, NORTH FIRST (metres)
/// @param latitude1, longitude1, latitude2, longitude2 the two points (degrees)
/// @param height, radius the height above the sphere and its radius, or 0 (metres)
ZEMMATH_API void GetMetresFromGeoDelta(double& north, double& east, double latitude1,
                                       double longitude1, double latitude2, double longitude2,
                                       double height, double radius);

} // namespace zem_math
