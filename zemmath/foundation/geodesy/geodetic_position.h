#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

/// A position on or near the WGS84 ellipsoid: latitude and longitude in RADIANS and the
/// ellipsoidal height in metres, in that order.
///
/// Mind that the constructors from three numbers take EARTH-CENTRED x, y, z (metres: z along the
/// polar axis, x in the meridian of longitude 0) and convert them with `xyzToBlh`; the longitude
/// then lies in [0, 2 pi). To hold a known latitude, longitude and height, set the fields.
class ZEMMATH_API TGeodeticPosition {
public:
    /// Latitude, longitude and height 0.
    TGeodeticPosition() = default;
    /// The geodetic position of the earth-centred point (x, y, z).
    TGeodeticPosition(double x, double y, double z);
    /// The geodetic position of the earth-centred point `xyz`.
    explicit TGeodeticPosition(const TVector3& xyz);
    TGeodeticPosition(const TGeodeticPosition& other) = default;
    TGeodeticPosition& operator=(const TGeodeticPosition& other) = default;

    double latitude = 0.0;  ///< Radians, in [-pi/2, pi/2].
    double longitude = 0.0; ///< Radians.
    double height = 0.0;    ///< Metres above the ellipsoid.
};

} // namespace zem_math
