#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

// Cutting a closed boundary by a straight line, and the small tests that area division builds on.
//
// Free functions of `zem_math`, like the rest of the area computations. Points are (North, East)
// in metres, azimuths radians from North towards East, areas square metres. A crossing within
// 1e-6 m of a vertex is that vertex.

/// Result codes of a cut or a division.
inline constexpr int kCutSuccess = 20;
inline constexpr int kCutTooManyCrossings = 21; ///< The line meets the boundary more than twice.
inline constexpr int kCutTooFewCrossings = 22;  ///< It meets it fewer than twice, or only touches.
inline constexpr int kCutNotACut = 23;          ///< The chord runs outside, or the line is tangent.
inline constexpr int kCutOnOneStraight = 24;    ///< Both crossings lie on one straight.
inline constexpr int kCutCannotMeasure = 27;    ///< The area of the boundary cannot be measured.
inline constexpr int kCutTargetTooLarge = 28;   ///< The target exceeds the area.
inline constexpr int kCutFailed = 29;           ///< Any other failure.

/// Cuts `boundary` by the line through `point` with the azimuth `*azimuth` into two closed parts.
///
/// The crossings are X1 and X2 in the order of the boundary. `firstPart` runs from X1 along the
/// boundary to X2 and back along the chord; `secondPart` from X2 along the boundary to X1 and back
/// along the chord; both keep the boundary's sense, and arcs that the line divides stay arcs. A
/// line that passes through a vertex crosses there only when the boundary changes sides (judged by
/// the tangents of neighbouring arcs); a crossing more than 1e-6 m beyond the end of a piece is not
/// one. Both lists are cleared first. `kCutSuccess` (20) writes X1 and X2 to the non-null
/// crossing pointers; any other code (21 to 24, or 29, also for a null azimuth with a GUARD line
/// and for a boundary that holds an arc that could not be placed, see `TAreaSegment`) leaves the
/// crossings untouched and the lists as far as they got.
[[nodiscard]] ZEMMATH_API int splitBoundaryByLine(const TCoord3& point, const double* azimuth,
                                                  const TBoundary& boundary, TBoundary& firstPart,
                                                  TBoundary& secondPart, TCoord3* firstCrossing,
                                                  TCoord3* secondCrossing);

/// Whether `point` lies inside the closed boundary, by the parity of the crossings of a ray that
/// leaves it through the widest gap between the directions to the vertices.
///
/// A point that a piece holds (`TAreaSegment::containsPoint`: within 0.0005 m of an end in both
/// plan coordinates, on an arc's sweep within 0.0005 m of the radii of both its ends, or on a
/// straight within 1e-7 radians as seen from its farther end) gives `onBoundaryCounts`. Every
/// other point gets its exact side, however near the boundary: the crossings are counted with
/// exact signs, so a ray through a vertex, along a tangent or past an arc's end is no hazard.
/// An arc is taken as the circle about its centre through its start, swept as far as the direction
/// of its end. False for an empty boundary, for non-finite coordinates and for a boundary that
/// holds an arc that could not be placed (see `TAreaSegment`).
[[nodiscard]] ZEMMATH_API bool
checkPointInsideBoundary(const TCoord3& point, const TBoundary& boundary, bool onBoundaryCounts);

/// The point of the arc's circle at which the circular segment from the arc's start has `area`
/// m^2, walking in the arc's sense (Newton's method, good to 1e-10 radians). Writes only the plan
/// coordinates of `point`. False, with `point` untouched, for an area above the disc, a negative
/// or NaN one, an arc that could not be placed (see `TAreaSegment`), or an arc without a start
/// direction from its centre.
[[nodiscard]] ZEMMATH_API bool pointOnArcForSegmentArea(const TAreaSegment& arc, const double& area,
                                                        TCoord3& point);

/// The vertex next to `vertex` (within 1e-6 m) when walking round the boundary clockwise
/// (`clockwise`) or counter-clockwise on the map. False when `vertex` is no vertex.
[[nodiscard]] ZEMMATH_API bool findNeighbourSegment(const TBoundary& boundary,
                                                    const TCoord3& vertex, bool clockwise,
                                                    TCoord3& neighbour);

} // namespace zem_math
