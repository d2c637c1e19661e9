#pragma once

/// \file
/// Conversions between geodetic positions and earth-centred coordinates on WGS84.
///
/// Latitudes and longitudes are in RADIANS, lengths in metres; earth-centred coordinates have z
/// along the polar axis and x in the meridian of longitude 0. Several constant sets of WGS84 are
/// in use, as each function says; they differ by up to 0.3 mm in position. `xyzToBlh` (the
/// inverse of `blhToXyz`) lives in the foundation.
///
/// The survey's geodesy differs by header: this one, local_frame.h, ref_ellipsoid.h and
/// `TGeodeticPosition` work in RADIANS; geographic_shift.h takes latitudes and longitudes in
/// DEGREES (its frame angles in radians). Azimuths run from North towards East. Local offsets come
/// north first but for the (EAST, north, up) of `blhXyzDeltaToEnu` and `lengthAzimuthElevation`.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/geocentric_to_geodetic.h>
#include <zemmath/foundation/geodesy/geodetic_position.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

/// The meridian radius of curvature `m` and the prime-vertical radius `n` (metres) of WGS84
/// (e² = 0.00669437999014) at `latitude` radians.
ZEMMATH_API void CurvatureRadii(double latitude, double& m, double& n);

/// The earth-centred point of `position` on the ellipsoid of `GetWgs84Ellipsoid` (e =
/// 0.0818191913305, up to 0.3 mm off WGS84), written to `xyz` and returned. Its round trip with
/// `xyzToBlh` holds to 5e-6 m. No failure value.
ZEMMATH_API TVector3& blhToXyz(TVector3& xyz, const TGeodeticPosition& position);

/// The earth-centred point of `position` on WGS84 (good to 1e-8 m), written to `xyz`. False,
/// with `xyz` untouched, when latitude, longitude and height are all exactly 0 (although that is
/// a point on the equator) or the height is the smallest normal double, which marks it unset.
[[nodiscard]] ZEMMATH_API bool llhToEcef(TVector3& xyz, const TGeodeticPosition& position);

/// The geodetic position of the earth-centred point `xyz` on WGS84 by the classical iteration on
/// the latitude, written to `position`. The iteration stops when the latitude changes by at most
/// `tolerance` radians (1e-12 gives 5e-8 m); a tolerance of 10 or more keeps the closed-form first
/// estimate. The longitude lies in (-pi, pi]. Above latitude 80 degrees the height is taken from
/// z. False, with `position` untouched, for the centre (0, 0, 0) and when ten passes do not meet
/// the tolerance.
[[nodiscard]] ZEMMATH_API bool xyzToBlhIterative(TGeodeticPosition& position, const TVector3& xyz,
                                                 double tolerance);

} // namespace zem_math
