#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>

namespace zem_math {

/// The plane of the points p with `normal` . p = `offset`. The normal need not have unit length.
struct TPlaneEquation {
    TCartesianVector3 normal;
    double offset = 0.0;
};

/// The plane through `point` that rises by the angle `slopeAlong` along `azimuth` (from the x axis
/// towards the y axis) and by `slopeAcross` a quarter turn further on, all in DEGREES. The normal
/// points up and is not normalised.
ZEMMATH_API void getPlaneFromAngles(TPlaneEquation& out, const TCartesianVector3& point,
                                    double azimuth, double slopeAlong, double slopeAcross);

/// True when `p` lies in the plane through `planePoint` or on the side that `normal` points to.
[[nodiscard]] ZEMMATH_API bool isOnPositiveSide(const TCartesianVector3& planePoint,
                                                const TCartesianVector3& p,
                                                const TCartesianVector3& normal);

/// The point where the line through `p` and `q` meets the vertical plane through the origin along
/// the plan part of `direction`. A line exactly parallel to that plane gives its point at x = 0
/// instead, which is not finite when x is constant along the line.
ZEMMATH_API void intersectLineVerticalPlane(TCartesianVector3& out,
                                            const TCartesianVector3& direction,
                                            const TCartesianVector3& p, const TCartesianVector3& q);

} // namespace zem_math
