#pragma once

/// \file
/// Plane triangles. x is North and y is East; angles are in radians, azimuths from North towards
/// East. Left, right and counter-clockwise are as seen on a map. `DistanceDistanceIntersection`
/// alone takes and gives its points EAST FIRST, as the functions of polar.h do.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// Signed area of a triangle, positive when its corners run counter-clockwise. Formed from
/// coordinate differences, so it loses nothing at grid coordinates.
[[nodiscard]] ZEMMATH_API double triangleArea(double x1, double y1, double x2, double y2, double x3,
                                              double y3);

/// The same value as `triangleArea`.
[[nodiscard]] ZEMMATH_API double triangleAreaSigned(double x1, double y1, double x2, double y2,
                                                    double x3, double y3);

/// True when `triangleArea` is above 0, so false for collinear points.
[[nodiscard]] ZEMMATH_API bool checkCounterClockwise(double x1, double y1, double x2, double y2,
                                                     double x3, double y3);

/// Cosine of the angle at `p0` between the rays to `p1` and `p2`; 1 when the product of their
/// lengths is within 1e-12 of zero. Rounding can put it an ulp outside [-1, 1].
[[nodiscard]] ZEMMATH_API double cosineOfAngleAtPoint(C2DPoint p0, C2DPoint p1, C2DPoint p2);

/// The angle in [0, pi] between the sides `a` and `b`, opposite `c`, by the law of cosines. With
/// two radii and a chord it is the central angle. False, with `angle` untouched, when the sides
/// make no triangle (there is no tolerance), when `a` or `b` is 0, or for NaN.
[[nodiscard]] ZEMMATH_API bool DeflectionFromChordRadius(double a, double b, double c,
                                                         double& angle);

/// Area of the triangle whose sides `a` and `b` enclose `angle`; negative when its sine is.
/// Always true.
ZEMMATH_API bool AreaOfTriangleSidesAngle(double a, double b, double angle, double& area);

/// The third corner of a triangle: the point on the ray from `p1` along the azimuth `direction`
/// that encloses `area` with the base from `p1` to `p2`. Writes only the plan coordinates of `out`.
/// The ray must not be parallel to the base. False, with `out` untouched, when the base has no
/// direction or the point is not finite.
[[nodiscard]] ZEMMATH_API bool calcArcSegmentHeight(TCoord3& out, const TCoord3& p1,
                                                    const TCoord3& p2, const double& direction,
                                                    const double& area);

/// The point at `r1` from point 1 and `r2` from point 2, to the left of the line from 1 to 2 when
/// `leftSide` is set, else to its right. EAST FIRST. False, with the outputs untouched, when the
/// circles do not meet (there is no tolerance), the points coincide or `r1` is 0.
/// @param east1, north1, east2, north2 the two points, EAST FIRST (metres)
/// @param r1, r2 the distances from point 1 and point 2 (metres)
/// @param[out] outEast, outNorth the point, EAST FIRST (metres)
[[nodiscard]] ZEMMATH_API bool DistanceDistanceIntersection(double east1, double north1,
                                                            double east2, double north2, double r1,
                                                            double r2, bool leftSide,
                                                            double& outEast, double& outNorth);

} // namespace zem_math
