#pragma once

/// \file
/// Crossings of lines given by a point and a direction. Each function returns false, with its
/// outputs untouched, when the cross product of the two directions is within 1e-12 of zero.

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// Solves p0 + t0*d0 = p1 + t1*d1. The parameters may be negative.
[[nodiscard]] ZEMMATH_API bool intersectRays(const C2DPoint& p0, const C2DPoint& d0,
                                             const C2DPoint& p1, const C2DPoint& d1, double& t0,
                                             double& t1);

/// The same for directions given as angles, so that `t0` and `t1` are signed distances in metres.
[[nodiscard]] ZEMMATH_API bool intersectRaysDefault(const C2DPoint& p0, const CPlaneAngle& angle0,
                                                    const C2DPoint& p1, const CPlaneAngle& angle1,
                                                    double& t0, double& t1);

/// The crossing point. With `forwardOnly` it is also false when that lies behind either point.
[[nodiscard]] ZEMMATH_API bool intersectRayLine(const C2DPoint& p0, const CPlaneAngle& angle0,
                                                const C2DPoint& p1, const CPlaneAngle& angle1,
                                                C2DPoint& out, bool forwardOnly);

/// The crossing of the segments a0-a1 and b0-b1. End points count, with no tolerance; collinear
/// segments do not cross even where they overlap.
[[nodiscard]] ZEMMATH_API bool intersectSegments(const C2DPoint& a0, const C2DPoint& a1,
                                                 const C2DPoint& b0, const C2DPoint& b1,
                                                 C2DPoint& out);

} // namespace zem_math
