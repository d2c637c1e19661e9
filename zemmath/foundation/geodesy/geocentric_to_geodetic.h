#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/geodetic_position.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

/// The geodetic latitude, longitude (radians) and ellipsoidal height (metres) of the earth-centred
/// point `xyz` (metres) on the WGS84 ellipsoid of `GetWgs84Ellipsoid`. Writes `position` and
/// returns it.
///
/// The longitude lies in [0, 2 pi). The latitude comes from a fixed-point iteration on its
/// tangent, which stops when two values differ by at most 1e-10 or after 20 passes (a terrestrial
/// point needs about 5); a round trip from `blhToXyz` comes back within 5e-6 m. Within 1e-10 m of
/// the polar axis the longitude is 0 and the latitude +-pi/2 by the sign of z, with the height
/// |z| less the polar semi-axis; the centre itself has latitude 0 and height -a. No failure value:
/// a NaN gives a NaN latitude or height.
ZEMMATH_API TGeodeticPosition& xyzToBlh(TGeodeticPosition& position, const TVector3& xyz);

} // namespace zem_math
