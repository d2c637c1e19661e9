#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

/// Two straight lines, each by two points (North, East): the tangents of an arc fit.
struct TTangentLinePair {
    C2DPoint firstStart;
    C2DPoint firstEnd;
    C2DPoint secondStart;
    C2DPoint secondEnd;
};

/// The arc through measured points, by one of two methods:
///
/// - `betweenLines` false: `fitArcPoints` (an algebraic fit, clockwise, with `startIndex` and
///   `endIndex`); `lines` is not read, and is there for the other method.
/// - `betweenLines` true: the arc that TOUCHES both `lines`, taken as infinite lines, and best fits
///   the points in the least-squares sense. Its centre lies on the bisector of the corner's sector
///   that holds the centroid of the points, and only its distance from the corner is fitted.
///   `start` and `end` are the tangent points on the first and the second line, `middle` the point
///   of the arc on the bisector, `centre` the centre. The index outputs are not touched. The radius
///   is within 2e-4 m of the one-parameter least-squares radius.
///
/// False when fewer than 3 points are given, when `lines` is null or the lines are parallel, when
/// the points are collinear, or when the fit does not settle within 1000 steps. Outputs are then
/// untouched, except that `start`, `middle` and `end` may already hold the points of the arc when
/// the final arc through them cannot be made.
[[nodiscard]] ZEMMATH_API bool fitArcMode(const std::vector<C2DPoint>& points, C2DPoint& centre,
                                          C2DPoint& start, C2DPoint& middle, C2DPoint& end,
                                          bool betweenLines, const TTangentLinePair* lines,
                                          int* startIndex = nullptr, int* endIndex = nullptr);

} // namespace zem_math
