#pragma once

/// \file
/// Lengths and vertex angles of the point figures that control-point matching compares.
/// Coordinates are (North, East, height) in metres; angles are in degrees. Masks are not read.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/survey/matching/match_point.h>

namespace zem_math {

/// sqrt(x² + y² + z²).
[[nodiscard]] ZEMMATH_API double VectorLength3D(double x, double y, double z);
/// sqrt(x² + y²).
[[nodiscard]] ZEMMATH_API double VectorLength2D(double x, double y);
/// The spatial distance of two points.
[[nodiscard]] ZEMMATH_API double PointDistance3D(const TCoord3& a, const TCoord3& b);
/// The plan distance of two points; heights are ignored.
[[nodiscard]] ZEMMATH_API double PointDistance2D(const TCoord3& a, const TCoord3& b);

/// The spatial angle at `vertex` between the sights to `first` and `second`, in [0, 180]
/// degrees, given the two lengths: the arc cosine of the dot product over their product, the
/// quotient held in [-1, 1] so that points in line give 0 or 180. 0 when either length is 0.
///@{
[[nodiscard]] ZEMMATH_API double VertexAngle3D(const TCoord3& vertex, const TCoord3& first,
                                               const TCoord3& second, double lengthToFirst,
                                               double lengthToSecond);
[[nodiscard]] ZEMMATH_API double VertexAngle3D(const TMatchPointCoord& vertex,
                                               const TMatchPointCoord& first,
                                               const TMatchPointCoord& second, double lengthToFirst,
                                               double lengthToSecond);
[[nodiscard]] ZEMMATH_API double VertexAngle3D(const TMatchPoint& vertex, const TMatchPoint& first,
                                               const TMatchPoint& second, double lengthToFirst,
                                               double lengthToSecond);
///@}

/// The plan angle at `vertex` between the bearings to `first` and `second`, unsigned, in
/// [0, 180] degrees, so a figure and its mirror image have the same angles.
[[nodiscard]] ZEMMATH_API double VertexAnglePlan(const TCoord3& vertex, const TCoord3& first,
                                                 const TCoord3& second);

} // namespace zem_math
