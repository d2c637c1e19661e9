#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

/// The arc through `points`: an ALGEBRAIC circle fit (the radius is the r.m.s. distance of the
/// points from the fitted centre, not a geometric least-squares radius), cut down to the points by
/// leaving out the largest empty sector. Points are (North, East).
///
/// The arc ALWAYS RUNS CLOCKWISE on the map (by increasing azimuth from the centre), from `start`
/// through `middle` to `end`. With more than 3 points, `start` and `end` are on the circle at the
/// directions of the points that bound the empty sector; with exactly 3 they are those measured
/// points themselves. `middle` is on the circle halfway round the arc. `startIndex` and `endIndex`
/// (when not null) receive the indices of the bounding points.
///
/// The centre is good to 4e-10 m at grid coordinates for exact points on 90 degrees of R = 50 m,
/// 5e-8 m on 10 degrees of R = 500 m and a few millimetres on 1 degree of R = 5000 m.
/// False, with every output untouched, for fewer than 3 points, for collinear points, for a point
/// that is not finite, and when the fit does not settle within 1000 steps.
[[nodiscard]] ZEMMATH_API bool fitArcPoints(const std::vector<C2DPoint>& points, C2DPoint& centre,
                                            C2DPoint& start, C2DPoint& middle, C2DPoint& end,
                                            int* startIndex = nullptr, int* endIndex = nullptr);

/// `fitArcPoints` on the plan positions of `points`. On success the four results are points with
/// one height, the mean of the heights of the points that bound the arc (with the height bit when
/// that mean is valid); the height bits of the points are not consulted. False, with the outputs
/// untouched, when the plan fit fails.
[[nodiscard]] ZEMMATH_API bool fitArc(const std::vector<TCoord3>& points, TCoord3& centre,
                                      TCoord3& start, TCoord3& middle, TCoord3& end);

} // namespace zem_math
