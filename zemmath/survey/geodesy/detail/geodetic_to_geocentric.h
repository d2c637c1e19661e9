#pragma once

#include <zemmath/foundation/geodesy/geodetic_position.h>
#include <zemmath/foundation/points/vector.h>

#include <cmath>

namespace zem_math::detail {

/// The earth-centred point of `position` on the ellipsoid of semi-major axis `a` and squared
/// first eccentricity `e2`.
inline TVector3 geodeticToGeocentric(double a, double e2, const TGeodeticPosition& position) {
    const double sinPhi = std::sin(position.latitude);
    const double cosPhi = std::cos(position.latitude);
    const double n = a / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    const double r = position.height + n;
    return {r * cosPhi * std::cos(position.longitude), r * cosPhi * std::sin(position.longitude),
            (r - e2 * n) * sinPhi};
}

} // namespace zem_math::detail
