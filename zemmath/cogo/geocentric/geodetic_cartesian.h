#pragma once

/// \file
/// Geodetic and earth-centred coordinates on an ellipsoid of semi-major axis `a` (metres) and
/// FLATTENING `f` (the flattening itself, 1 / 298.257223563 for WGS84, not its inverse).
/// MIND THE UNITS, which differ by function: `GeodeticToCartesian` takes and gives DEGREES,
/// `xyzToNeu` takes RADIANS. Latitude comes before longitude, and local components north first.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// With `toCartesian` set, fills `x`, `y`, `z` (metres, earth-centred) from `latitude`,
/// `longitude` (DEGREES) and `height` (metres above the ellipsoid). Otherwise the reverse, by
/// iteration: latitude and height are good to 1e-15 rad and 3e-8 m from 10 km below the surface to
/// 40,000 km above it, poles included (5e-9 m within 10 km of the surface). The longitude comes out
/// in [0, 360) degrees, 0 on the polar axis. The inputs are never changed.
ZEMMATH_API void GeodeticToCartesian(bool toCartesian, double a, double f, double& latitude,
                                     double& longitude, double& height, double& x, double& y,
                                     double& z);

/// The earth-centred vector (`x`, `y`, `z`) as local components towards north, east and up at
/// `latitude`, `longitude` (RADIANS). `out` may be `in`.
ZEMMATH_API void xyzToNeu(double latitude, double longitude, const double in[3], double out[3]);

} // namespace zem_math
