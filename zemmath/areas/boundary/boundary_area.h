#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

class CHorzAlntBase;

// Area, perimeter and orientation of a closed boundary of straights and arcs.
//
// Free functions of `zem_math`, like the rest of the area computations. Points are (North, East)
// in metres, areas square metres. A SIGNED area is positive for a boundary that runs
// counter-clockwise on a map (North up, East right) and negative for a clockwise one.
//
// The area is one signed sum: the polygon of the vertices (about the first vertex, so that grid
// coordinates keep their digits), plus the circular segment of every counter-clockwise arc
// (turn 1) and minus that of every clockwise arc (turn 0). Its magnitude is the area and its sign
// the orientation, whatever the arcs' sizes, so an arc that wraps round the rest of the boundary
// and circles of two halves need no rule of their own. Nothing here changes a boundary.
// The boundary must be simple for the sum to be its area; `computeArea` checks that.

/// Result codes of the area computations.
inline constexpr int kAreaCodeSuccess = 0;
inline constexpr int kAreaCodeTooFewSegments = 6; ///< Fewer than three pieces for a polygon.
inline constexpr int kAreaCodeNotACircle = 15;    ///< One piece, not a full circle.
inline constexpr int kAreaCodeCannotCompute = 18; ///< Two straights, a bad arc, no pieces.
inline constexpr int kAreaCodeNoVertexArea = 19;  ///< Three or more vertices without area.

/// The area of the polygon of the pieces' starts, arcs counted as their chords: signed with
/// `isSigned`, else its magnitude. `kAreaCodeTooFewSegments`, with `area` 0, for fewer than three
/// pieces; else `kAreaCodeSuccess`.
[[nodiscard]] ZEMMATH_API int determineSignedArea(const TBoundary& boundary, double& area,
                                                  bool isSigned);

/// True when the boundary runs clockwise: the signed sum above is negative. When that sum cannot
/// be formed (two straights, an arc without radius) the vertex polygon decides, and a boundary of
/// fewer than three pieces is then false.
[[nodiscard]] ZEMMATH_API bool boundaryOrientation(const TBoundary& boundary);

/// The enclosed area, never negative, of a closed, simple boundary. `kAreaCodeSuccess`, or:
/// `kAreaCodeNotACircle` for a single piece (one piece cannot hold a full circle);
/// `kAreaCodeCannotCompute` for no pieces, two straights, or an arc whose circular segment cannot
/// be measured (among them an arc that could not be placed, see `TAreaSegment`);
/// `kAreaCodeNoVertexArea` when three or more vertices enclose no area within 1e-12 m^2, even if
/// arcs would. `area` is then not to be used.
[[nodiscard]] ZEMMATH_API int determineArea(const TBoundary& boundary, double& area);

/// Whether every vertex of the boundary other than the ends of `arc` lies between the arc and its
/// chord, judged by counting crossings of a ray towards a point 1000 m outside the circle (ends
/// compared within 0.0005 m). True when there is no other vertex; false when the chord has no
/// direction or `arc` could not be placed (see `TAreaSegment`).
[[nodiscard]] ZEMMATH_API bool checkVerticesInsideArcSegment(const TBoundary& boundary,
                                                             const TAreaSegment& arc);

/// Whether the circular segment of `arc` lies outside the region: a point inside that segment
/// is tested by the parity of the crossings of a ray towards a far corner (crossings within
/// 0.0005 m counted once). A ray that grazes a vertex can miscount, which is why the area does
/// not rely on this test. False when the test point or the ray cannot be formed, and when `arc` or
/// a piece of the boundary is an arc that could not be placed (see `TAreaSegment`).
[[nodiscard]] ZEMMATH_API bool checkArcSegmentOutside(const TBoundary& boundary,
                                                      const TAreaSegment& arc);

/// The area, in square metres, of the closed boundary of `alignment` (`BoundaryFromPolyline`).
/// False when that boundary cannot be built, crosses itself or an arc's chord crosses it
/// (`diagnoseSelfIntersections`, so a half disc with a vertex on its diameter is refused), or
/// `determineArea` fails; `area` is then not to be used.
[[nodiscard]] ZEMMATH_API bool computeArea(const CHorzAlntBase& alignment, double& area);

/// The length in metres of the closed boundary of `alignment`: the sum of its pieces, closing
/// straight included. False when the boundary cannot be built, holds an arc that could not be
/// placed (see `TAreaSegment`), or the sum is NaN.
[[nodiscard]] ZEMMATH_API bool computePerimeter(const CHorzAlntBase& alignment, double& perimeter);

} // namespace zem_math
