#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

/// The straight line through `points` that minimises the squared perpendicular distances, as the
/// segment between the feet of its two outermost points. Points are (North, East).
///
/// - Two points: `start` and `end` are those points themselves (indices 0 and 1), or with
///   `throughPoint` their feet on the parallel through `point`.
/// - Three or more: the principal axis of the points about their mean (the orthogonal regression
///   line), moved parallel through `point` when `throughPoint` is set. The ends are the feet of
///   the points with the smallest and the largest projected EAST, or of North when the line runs
///   due North; so the segment always runs eastwards, or northwards.
///
/// `startIndex` and `endIndex`, when not null, receive the indices of the points whose feet became
/// the ends. False, with every output untouched, for fewer than two points, for a point that is not
/// finite, or when all points lie within 0.001 m of the first. Good to 1e-8 m at grid coordinates.
[[nodiscard]] ZEMMATH_API bool fitLinePoints(const std::vector<C2DPoint>& points, C2DPoint& start,
                                             C2DPoint& end, bool throughPoint,
                                             const C2DPoint& point, int* startIndex = nullptr,
                                             int* endIndex = nullptr);

/// `fitLinePoints` on the plan positions of `points`, without a through point. The plan results
/// are assigned to `start` and `end` as points without a height ALSO ON FAILURE, when each
/// receives its own plan position. On success both get one height, the mean of the heights of the
/// two points that define the ends, with the height bit when that mean is valid; the height bits
/// of the points are not consulted.
[[nodiscard]] ZEMMATH_API bool fitLine(const std::vector<TCoord3>& points, TCoord3& start,
                                       TCoord3& end);

} // namespace zem_math
