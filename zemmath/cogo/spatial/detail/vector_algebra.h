#pragma once

#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math::detail {

/// The stored coordinates of a point, whatever its mask.
inline TCartesianVector3 toVector(const TCoord3& point) {
    return TCartesianVector3(point.x, point.y, point.z);
}

/// Writes the three coordinates of `point` and leaves its mask.
inline void setCoordinates(TCoord3& point, const TCartesianVector3& v) {
    point.x = v.x;
    point.y = v.y;
    point.z = v.z;
}

inline TCartesianVector3 multiplyVector3(const TCartesianVector3& v, double factor) {
    return v * factor;
}

inline TCartesianVector3 divideVector3(const TCartesianVector3& v, double divisor) {
    return v * (1.0 / divisor);
}

} // namespace zem_math::detail
