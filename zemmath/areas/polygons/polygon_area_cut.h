#pragma once

#include <zemmath/areas/polygons/polygon.h>

namespace zem_math {

/// \file
/// Closing an open chain to a target area: two side rays leave the chain's first and last points,
/// and a cut line joins them so that the closed figure has the target area (square metres, signed
/// as `C2DPolygon::getSignedArea`). The figure added to the chain is a trapezoid whose area is a
/// quadratic in the cut line's distance from its base; a root is taken only when the closed
/// boundary does not cross itself and its closing quadrilateral is convex. Every function answers
/// false with its outputs untouched when it finds no such cut. The remaining area is used without
/// its sign: side rays that leave the base to its left add it, rays to its right subtract it.

/// The cut parallel to the chord from the first to the last point.
ZEMMATH_API bool getAreaCutParallelToChord(const C2DPolygon& polygon,
                                           const CPlaneAngle& directionAtFirst,
                                           const CPlaneAngle& directionAtLast, double targetArea,
                                           C2DPoint& cutOnFirstSide, C2DPoint& cutOnLastSide);

/// The cut parallel to `cutDirection`.
ZEMMATH_API bool getAreaCutByDirection(const C2DPolygon& polygon,
                                       const CPlaneAngle& directionAtFirst,
                                       const CPlaneAngle& directionAtLast,
                                       const CPlaneAngle& cutDirection, double targetArea,
                                       C2DPoint& cutOnFirstSide, C2DPoint& cutOnLastSide);

/// The trapezoid of `area` on the base a-b between the side rays from a and b, its cut edge
/// parallel to a-b. An area within 1e-12 of 0 gives a and b themselves.
ZEMMATH_API bool getSplitLineForArea(const C2DPolygon& polygon, const C2DPoint& a,
                                     const C2DPoint& b, const CPlaneAngle& directionAtA,
                                     const CPlaneAngle& directionAtB, double area, C2DPoint& outA,
                                     C2DPoint& outB);

} // namespace zem_math
