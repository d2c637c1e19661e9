#pragma once

/// \file
/// Where a point lies relative to a line, a straight segment or an arc, in plan. Azimuths are in
/// radians from North towards East. No test holds for a point with NaN coordinates.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// True when `p` lies ON THE LINE through `q` with `azimuth`: less than 0.0005 m beside it, or
/// within 0.0005 m of `q` in both coordinates, whatever the azimuth.
[[nodiscard]] ZEMMATH_API bool calcIntersectionLineLine(const TCoord3& p, const TCoord3& q,
                                                        const double& azimuth);

/// True when `p` lies ON THE ARC from `start` to `end` about `centre` (see arc_geometry.h): within
/// 0.0005 m of an end in both coordinates, or inside the sweep and within 0.0005 m of the radii of
/// both ends. False when `p` or an end is the centre. An arc that ends at its start is that point.
[[nodiscard]] ZEMMATH_API bool checkPointOnSegment(const TCoord3& p, const TCoord3& start,
                                                   const TCoord3& end, const TCoord3& centre,
                                                   bool counterClockwise);

/// True when `p` lies on the straight segment from `a` to `b`. The ends allow 0.0005 m in both
/// coordinates, but between them `p` must be within 1e-7 radians of the segment, seen from the
/// farther end. At grid coordinates that admits computed points on segments of 0.1 m or more.
[[nodiscard]] ZEMMATH_API bool checkPointOnLineSegment(const TCoord3& p, const TCoord3& a,
                                                       const TCoord3& b);

/// True when `p`, `b` and `c` make A RIGHT ANGLE at `b`, so that the line from `p` touches the
/// circle about `c` at `b`: Pythagoras' theorem holds within 1e-5 square metres. When `p` is `b`,
/// the line is given by the azimuth `direction`; without one (null) the result is then false.
[[nodiscard]] ZEMMATH_API bool calcArcSplitPoint(const TCoord3& p, const TCoord3& b,
                                                 const TCoord3& c, const double* direction);

/// True when `p` lies strictly LEFT OF THE LINE from `a` to `b` after that has been moved `offset`
/// metres to its right. False when `a` and `b` coincide.
[[nodiscard]] ZEMMATH_API bool calcArcOffsetPoints(const TCoord3& p, const TCoord3& a,
                                                   const TCoord3& b, double offset);

} // namespace zem_math
